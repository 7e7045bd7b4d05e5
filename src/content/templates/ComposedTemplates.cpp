#include "content/templates/ComposedTemplates.h"

#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "content/templates/KindArtTable.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Label.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "field/Anchor.h"
#include "field/DropDownChecker.h"
#include "field/PetLifebuoy.h"
#include "level/InterfaceRef.h"

namespace content {

namespace {

constexpr engine::Color RopeColor{0.85f, 0.75f, 0.55f, 1.0f};

engine::GameObject& Child(engine::GameObject& parent, std::string name, int layer) {
    engine::GameObject& child = parent.GetScene()->CreateGameObject(std::move(name), &parent.GetTransform());
    child.SetLayer(layer);
    return child;
}

engine::LineRenderer& AddRope(engine::GameObject& parent) {
    auto& rope = Child(parent, "Rope", ProjectLayers::Rope).AddComponent<engine::LineRenderer>();
    rope.SetStartWidth(0.12f);
    rope.SetEndWidth(0.12f);
    rope.SetStartColor(RopeColor);
    rope.SetEndColor(RopeColor);
    rope.SetSortingLayerName(std::string(ProjectLayers::RopeLayer));
    return rope;
}

engine::GameObject& DropDownCheckerTemplate(TemplateSet& set, const std::string& name) {
    engine::GameObject& object = set.Create(name, ProjectLayers::DropDownChecker);
    auto& checker = object.AddComponent<DropDownChecker>();
    const KindArt buoy = KindArtTable::ArtOf(PrefabName::DropDownChecker);
    for (const char* side : {"LeftBuoy", "RightBuoy"}) {
        engine::GameObject& part = Child(object, side, ProjectLayers::DropDownChecker);
        TemplateSet::AddArt(part, buoy, ProjectLayers::GameObjects);
        part.AddComponent<engine::CircleCollider2D>(0.4f);
        (std::string_view(side) == "LeftBuoy" ? checker._leftBuoy : checker._rightBuoy) = &part;
    }
    engine::LineRenderer& rope = AddRope(object);
    checker._rope = &rope;
    checker._lineRenderers = {&rope};
    checker._spriteRenderers = MakeRefs(object.GetComponentsInChildren<engine::SpriteRenderer>(true));
    return object;
}

engine::GameObject& AnchorTemplate(TemplateSet& set, const std::string& name) {
    engine::GameObject& object = set.Create(name, ProjectLayers::Rope);
    auto& anchor = object.AddComponent<Anchor>();
    TemplateSet::AddArt(object, KindArtTable::ArtOf(PrefabName::AnchorHawser), ProjectLayers::GameObjects);
    engine::GameObject& wheel = Child(object, "Wheel", ProjectLayers::Rope);
    TemplateSet::AddArt(wheel, {{ArtPieces::Ring(RopeColor, 0.2f), {}, 0.8f}}, ProjectLayers::GameObjects);
    anchor._wheel = &wheel;
    engine::LineRenderer& rope = AddRope(object);
    anchor._rope = &rope;
    anchor._lineRenderers = {&rope};
    anchor._spriteRenderers = MakeRefs(object.GetComponentsInChildren<engine::SpriteRenderer>(true));
    for (PrefabName ball : {PrefabName::BallBlue, PrefabName::BallGreen, PrefabName::BallOrange,
                            PrefabName::BallPurple, PrefabName::BallRed}) {
        anchor._colorData.push_back({ball, ArtPieces::ColorNamed(PrefabNameToString(ball).substr(4))});
    }
    return object;
}

engine::GameObject& PetBuoyTemplate(TemplateSet& set, const std::string& name) {
    engine::GameObject& object = set.Create(name, ProjectLayers::Pets);
    TemplateSet::AddArt(object, KindArtTable::ArtOf(PrefabName::PetBuoy), ProjectLayers::GameObjects);
    object.AddComponent<engine::CircleCollider2D>(0.55f);
    object.AddComponent<engine::Rigidbody2D>();
    auto& pet = object.AddComponent<PetLifebuoy>();
    // One counter per lock the buoy can wear, around its ring.
    const engine::Vector2 places[] = {{-0.45f, 0.45f}, {0.45f, 0.45f}, {0.0f, -0.6f}};
    for (const engine::Vector2 place : places) {
        engine::GameObject& counter = Child(object, "LockCounter", ProjectLayers::Pets);
        counter.GetTransform().SetLocalPosition({place.x, place.y, 0.0f});
        auto& label = counter.AddComponent<engine::Label>();
        label.SetFontSize(0.35f);
        label.SetBold(true);
        label.SetOutlineWidth(0.05f);
        label.SetSortingLayerName(std::string(ProjectLayers::GameObjects));
        label.SetSortingOrder(5);
        pet._textAmountToCollectCounter.emplace_back(&label);
    }
    pet.FillSpriteRendererArray();
    pet.FillColliderData();
    pet.FillRigidBodyData();
    return object;
}

}  // namespace

engine::GameObject* ComposedTemplates::Build(TemplateSet& set, PrefabName kind, const std::string& name) {
    switch (kind) {
        case PrefabName::DropDownChecker:
            return &DropDownCheckerTemplate(set, name);
        case PrefabName::AnchorHawser:
            return &AnchorTemplate(set, name);
        case PrefabName::PetBuoy:
            return &PetBuoyTemplate(set, name);
        default:
            return nullptr;
    }
}

}  // namespace content
