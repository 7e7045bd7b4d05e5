#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/Matrix2D.h"
#include "engine/math/Rect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

namespace engine {

// What a renderer needs to draw itself for one camera.
struct DrawContext {
    RenderTarget& target;
    Matrix2D worldToTarget;      // world units -> pixels of the target
    float pixelsPerUnit = 1.0f;  // screen pixels per world unit
    Rect visibleWorld;           // what the camera sees, for culling
};

// Base of everything drawn in the world. Renderers draw in the order of their sorting layer (see
// SortingLayers), then their order in the layer, then their creation. A renderer takes part while it is
// enabled on an active object.
class Renderer : public Component {
public:
    ~Renderer() override;

    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // The layer's place in the project's table ("Default" for unknown names).
    int SortingLayerIndex() const;

    // The material shared with the renderer's copies (null for plain drawing).
    const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    // This renderer's own material: the shared one is copied on first use, so changes stay here.
    Material& GetMaterial();

    // Registration with the render system; renderers do not override these.
    void OnEnable() final;
    void OnDisable() final;

    // Draws into the frame for one camera; called by the render system in draw order.
    virtual void Draw(const DrawContext& context) = 0;
    // Where the renderer draws, for skipping what a camera cannot see; nullopt when unknown.
    virtual std::optional<Rect> WorldBounds() const { return std::nullopt; }

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

    // The material's tint, or white.
    Color MaterialColor() const { return _material ? _material->GetColor() : Color::White(); }

private:
    friend class RenderSystem;

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
    mutable uint32_t _layerVersion = 0;
    mutable int _layerIndex = 0;
    int _registrySlot = -1;
};

}  // namespace engine
