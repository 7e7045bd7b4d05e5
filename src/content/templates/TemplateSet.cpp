/*
 * Creates named template objects in a store, finds them again by name and builds the sprite
 * children that show a kind's art. Names are unique within a set.
 */
#include "content/templates/TemplateSet.h"

#include <stdexcept>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace content {

engine::GameObject& TemplateSet::Create(const std::string& name, int layer) {
    // Checked before anything is created, so a clash leaves the store as it was.
    if (_templates.contains(name))
        throw std::logic_error("TemplateSet: a template \"" + name + "\" exists already");
    engine::GameObject& object = _store.CreateGameObject(name);
    object.SetLayer(layer);
    _templates.emplace(name, &object);
    return object;
}

engine::GameObject* TemplateSet::Find(std::string_view name) const {
    auto found = _templates.find(name);
    // An unknown name gives null, which lets callers test for a template before creating it.
    return found == _templates.end() ? nullptr : found->second.Get();
}

engine::GameObject& TemplateSet::AddArt(engine::GameObject& object, const KindArt& art,
                                        std::string_view sortingLayer, int baseOrder) {
    // Clips address this child by the name "Sprites", so it must not change.
    engine::GameObject& sprites = object.GetScene()->CreateGameObject("Sprites", &object.GetTransform());
    sprites.SetLayer(object.Layer());
    int order = baseOrder;
    for (const SpritePart& part : art) {
        engine::GameObject& picture = object.GetScene()->CreateGameObject("Sprite", &sprites.GetTransform());
        picture.SetLayer(object.Layer());
        picture.GetTransform().SetLocalPosition({part.offset.x, part.offset.y, 0.0f});
        picture.GetTransform().SetLocalScale({part.scale, part.scale, 1.0f});
        auto& renderer = picture.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(part.sprite);
        renderer.SetColor(part.color);
        renderer.SetSortingLayerName(std::string(sortingLayer));
        // Later parts are drawn over earlier ones: with a base of 4, two parts get 4 and 5.
        renderer.SetSortingOrder(order++);
    }
    return sprites;
}

}  // namespace content
