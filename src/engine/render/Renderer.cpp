/*
 * Keeps a renderer registered with the render system while it is enabled, caches its sorting layer
 * index and gives it its own material on demand.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/runtime/Runtime.h"

namespace engine {

// The copy shares the material but starts without owning it, with no registry slot and no cached
// layer index.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      _sortingLayerName(other._sortingLayerName),
      _sortingOrder(other._sortingOrder),
      _material(other._material) {}

Renderer::~Renderer() = default;

int Renderer::SortingLayerIndex() const {
    if (_layerVersion != SortingLayers::Version()) {
        _layerIndex = SortingLayers::IndexOf(_sortingLayerName);
        _layerVersion = SortingLayers::Version();
    }
    return _layerIndex;
}

void Renderer::SetSortingLayerName(std::string name) {
    _sortingLayerName = std::move(name);
    // Forces a new lookup in SortingLayerIndex, which relies on the table's version never being 0.
    _layerVersion = 0;
}

Material& Renderer::GetMaterial() {
    if (!_material)
        _material = std::make_shared<Material>();
    else if (!_ownsMaterial)
        _material = std::make_shared<Material>(*_material);
    _ownsMaterial = true;
    return *_material;
}

void Renderer::OnEnable() {
    Runtime::Require().GetOrAddSystem<RenderSystem>().Register(*this);
}

void Renderer::OnDisable() {
    // Unlike OnEnable this does not create the system: without one there is nothing to leave.
    if (auto* system = Runtime::Require().GetSystem<RenderSystem>()) system->Unregister(*this);
}

}  // namespace engine
