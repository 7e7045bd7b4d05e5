/*
 * Assembles the templates for the ground mesh, the reef backgrounds and the small ground pieces.
 * Each builder creates its objects through the TemplateSet, adds art and components, then wires
 * the components to each other through pointers or collected references. The wiring comes after
 * the parts it refers to, so the order inside each builder matters. The builders share no state
 * apart from the set they are given.
 */
#include "content/templates/GroundTemplates.h"

#include <memory>

#include "app/holders/SpriteGradient.h"
#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "content/templates/SceneryTemplates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeController.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "level/GroundObject.h"
#include "level/InterfaceRef.h"

namespace content {

namespace {

using engine::Color;

// The rock of the reef: dark at the bottom, lighter where the light reaches, with a sandy rim.
std::shared_ptr<const engine::SpriteShape> ReefShape() {
    // Built on the first call and shared afterwards, so every level mesh points at the same
    // constant shape.
    static const auto shape = std::make_shared<const engine::SpriteShape>(engine::SpriteShape{
        "Reef", {0.36f, 0.3f, 0.26f, 1.0f}, {0.16f, 0.13f, 0.14f, 1.0f}, {0.93f, 0.8f, 0.52f, 1.0f}, 0.3f});
    return shape;
}

// One row of the background table. The top colour also tints the light shafts.
struct Backdrop {
    const char* name;
    Color top;
    Color bottom;
};

}  // namespace

engine::GameObject& GroundTemplates::BuildLevelMesh(TemplateSet& set) {
    engine::GameObject& mesh = set.Create(LevelMeshName, ProjectLayers::Ground);
    auto& controller = mesh.AddComponent<engine::SpriteShapeController>();
    controller._spriteShape = ReefShape();
    auto& fill = mesh.AddComponent<engine::SpriteShapeRenderer>();
    fill.SetSortingLayerName(std::string(ProjectLayers::GroundLayer));
    auto& collider = mesh.AddComponent<engine::EdgeCollider2D>();
    collider.SetFriction(0.3f);
    // The controller works on the collider and, further down, the line through these pointers.
    // Both belong to this template, the line on a child object.
    controller._edgeCollider = &collider;
    engine::GameObject& edge = mesh.GetScene()->CreateGameObject("Edge", &mesh.GetTransform());
    // The child is made directly through the scene, so it is given the Ground layer by hand.
    edge.SetLayer(ProjectLayers::Ground);
    auto& line = edge.AddComponent<engine::LineRenderer>();
    line.SetSortingLayerName(std::string(ProjectLayers::GroundLayer));
    controller._edgeLine = &line;
    return mesh;
}

std::vector<engine::GameObject*> GroundTemplates::BuildBackgrounds(TemplateSet& set) {
    // The order of the rows is the order of the returned list, so Reef1 has to stay first to
    // remain the fallback.
    const Backdrop backdrops[] = {
        {"Reef1", {0.16f, 0.56f, 0.74f, 1.0f}, {0.04f, 0.2f, 0.36f, 1.0f}},
        {"Reef2", {0.12f, 0.46f, 0.7f, 1.0f}, {0.03f, 0.15f, 0.32f, 1.0f}},
        {"Reef3", {0.1f, 0.38f, 0.62f, 1.0f}, {0.03f, 0.11f, 0.27f, 1.0f}},
        {"Reef4", {0.08f, 0.3f, 0.54f, 1.0f}, {0.02f, 0.08f, 0.22f, 1.0f}},
    };
    std::vector<engine::GameObject*> backgrounds;
    for (const Backdrop& backdrop : backdrops) {
        engine::GameObject& background = set.Create(backdrop.name);
        // A stage is 17 x 30 units; the water reaches a little beyond it, and down past the view's lower
        // edge, which hangs 3 units below the stage's.
        auto water = ArtPieces::Gradient(backdrop.top, backdrop.bottom, 19.0f, 38.0f);
        auto& authored = background.AddComponent<SpriteGradient>();
        authored._sprite = water;
        authored.m_color1 = backdrop.top;
        authored.m_color2 = backdrop.bottom;
        authored.m_angle = 90.0f;
        // The stops run from the bottom colour at 0 to the top colour at 1, the reverse of the
        // m_color1 and m_color2 order above.
        authored._gradient = {{0.0f, backdrop.bottom}, {1.0f, backdrop.top}};
        // The move empties water, so the authored component has to take its copy of the sprite
        // first.
        KindArt art{{std::move(water)}};
        Color light = backdrop.top;
        light.a = 0.12f;
        // Three faint light shafts at x = -5, 0 and 5. The 0.12 x 1 box at scale 16 makes each
        // 1.92 units wide and 16 tall.
        for (int i = 0; i < 3; ++i) {
            art.push_back({ArtPieces::Box(light, 0.12f, 1.0f, 0.05f),
                           {-5.0f + 5.0f * static_cast<float>(i), 7.0f},
                           16.0f});
        }
        TemplateSet::AddArt(background, art, ProjectLayers::Background);
        SceneryTemplates::AttachMainTexture(background);
        SceneryTemplates::AttachPanda(background);
        SceneryTemplates::AttachReefKey(background);
        backgrounds.push_back(&background);
    }
    return backgrounds;
}

std::vector<engine::GameObject*> GroundTemplates::BuildGroundPieces(TemplateSet& set) {
    // The size is the collider's box and is written by hand beside the art, so a change to one
    // needs a matching change to the other. The rock, for example, has a 1 x 0.6 box in both.
    const struct {
        const char* name;
        KindArt art;
        engine::Vector2 size;
    } pieces[] = {
        {"GroundRock", {{ArtPieces::Box({0.4f, 0.36f, 0.34f, 1.0f}, 1.0f, 0.6f, 0.25f)}}, {1.0f, 0.6f}},
        {"GroundCoral", {{ArtPieces::Star({1.0f, 0.5f, 0.45f, 1.0f}, 7, 0.4f)}}, {0.8f, 0.8f}},
        {"GroundWeed", {{ArtPieces::Box({0.2f, 0.6f, 0.3f, 1.0f}, 0.2f, 1.0f, 0.1f)}}, {0.2f, 1.0f}},
    };
    std::vector<engine::GameObject*> templates;
    for (const auto& piece : pieces) {
        // The object's own layer is Decorations, while its sprites are sorted with the ground.
        engine::GameObject& object = set.Create(piece.name, ProjectLayers::Decorations);
        TemplateSet::AddArt(object, piece.art, ProjectLayers::GroundLayer);
        object.AddComponent<engine::BoxCollider2D>(piece.size);
        auto& ground = object.AddComponent<GroundObject>();
        // The references are collected from what the object holds now, so the art and the box
        // collider have to be added before this point.
        ground._spriteRenderer = MakeRefs(object.GetComponentsInChildren<engine::SpriteRenderer>(true));
        ground._colliders = MakeRefs(object.GetComponentsInChildren<engine::Collider2D>(true));
        ground._thisObject = &object;
        templates.push_back(&object);
    }
    return templates;
}

}  // namespace content
