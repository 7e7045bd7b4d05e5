#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// One picture of a kind's look: a sprite drawn at an offset and scale, tinted.
struct SpritePart {
    std::shared_ptr<const engine::Sprite> sprite;
    engine::Vector2 offset{};
    float scale = 1.0f;
    engine::Color color = engine::Color::White();
};

// How a kind looks: its pictures, first drawn first. The field object and its interface icons share it.
using KindArt = std::vector<SpritePart>;

// The object templates of the run, by name, in the runtime's template store.
class TemplateSet {
public:
    explicit TemplateSet(engine::Scene& store) : _store(store) {}

    // A new template root; throws std::logic_error when the name is taken.
    engine::GameObject& Create(const std::string& name, int layer = 0);
    engine::GameObject* Find(std::string_view name) const;
    const std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>& All() const {
        return _templates;
    }

    // The art under a child "Sprites" of the object (the object's own sprite parent), one child per picture,
    // in the sorting layer with orders from baseOrder up. Returns the sprite parent.
    static engine::GameObject& AddArt(engine::GameObject& object, const KindArt& art,
                                      std::string_view sortingLayer, int baseOrder = 0);

private:
    engine::Scene& _store;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> _templates;
};

}  // namespace content
