/*
 * Builds the fan and the corals from drawn shapes, colliders and bodies, each under a fixed name
 * in the template set. The fan is a single kinematic body with two crossed blades that FanRotator
 * turns, and the corals are static circles made from a table of looks. Each script is handed the
 * body of its own object, so the body is added first.
 */
#include "content/templates/FixtureTemplates.h"

#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "content/templates/TemplateParts.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "field/treasure/Coral.h"
#include "field/treasure/FanRotator.h"

namespace content {

namespace {

using engine::Color;
using namespace ArtPieces;

constexpr Color Blade{0.95f, 0.88f, 0.55f, 1.0f};
constexpr Color CoralPink{1.0f, 0.45f, 0.4f, 1.0f};

// Four blades of this length across, as thick as a third of a ball.
constexpr float BladeSpan = 4.2f;
constexpr float BladeThickness = 0.36f;

}  // namespace

engine::GameObject& FixtureTemplates::BuildFan(TemplateSet& set) {
    engine::GameObject& fan = set.Create("Fan", ProjectLayers::Obstacles);
    // The art is drawn at unit size and scaled by BladeSpan, so the thickness is divided by it
    // first: 0.36 / 4.2 is about 0.086, which is drawn as 0.36 again and matches the colliders
    // below.
    const float thin = BladeThickness / BladeSpan;
    TemplateSet::AddArt(fan,
                        {{Box(Blade, 1.0f, thin, 0.5f * thin, Shade(Blade, -0.35f)), {}, BladeSpan},
                         {Box(Blade, thin, 1.0f, 0.5f * thin, Shade(Blade, -0.35f)), {}, BladeSpan},
                         {Ball(Shade(Blade, 0.3f)), {}, 0.8f}},
                        ProjectLayers::GameObjects);
    auto& body = fan.AddComponent<engine::Rigidbody2D>();
    // Kinematic, so balls that strike the fan cannot push it away.
    body.SetBodyType(engine::RigidbodyType2D::Kinematic);
    // The blades are children with colliders but no bodies of their own, so both turn with the one
    // body on the fan.
    TemplateParts::Child(fan, "BladeAcross", ProjectLayers::Obstacles)
        .AddComponent<engine::BoxCollider2D>(engine::Vector2{BladeSpan, BladeThickness});
    TemplateParts::Child(fan, "BladeUp", ProjectLayers::Obstacles)
        .AddComponent<engine::BoxCollider2D>(engine::Vector2{BladeThickness, BladeSpan});
    auto& rotator = fan.AddComponent<FanRotator>();
    rotator._rb = &body;
    rotator._speedRotate = 100.0f;
    return fan;
}

std::vector<engine::GameObject*> FixtureTemplates::BuildCorals(TemplateSet& set) {
    // The art sizes are widths while the last number is a collider radius: the brain's ball is 1.6
    // across and its radius 0.8. The branch collides at 0.75, inside its 1.9 wide star, so the
    // tips reach past the collider.
    const struct {
        const char* name;
        KindArt art;
        float radius;
    } looks[] = {
        {"CoralBranch",
         {{Star(Shade(CoralPink, -0.1f), 7, 0.35f), {}, 1.9f}, {Star(CoralPink, 5, 0.5f), {}, 1.1f}},
         0.75f},
        {"CoralBrain",
         {{Ball(Shade(CoralPink, 0.2f)), {}, 1.6f}, {Ring(Shade(CoralPink, -0.25f), 0.1f), {}, 1.1f}},
         0.8f},
        {"CoralTube",
         {{Box(Shade(CoralPink, -0.15f), 0.5f, 1.0f, 0.2f, Shade(CoralPink, -0.4f)), {}, 1.6f},
          {Ring(Shade(CoralPink, 0.3f), 0.2f), {0.0f, 0.6f}, 0.7f}},
         0.6f},
    };
    std::vector<engine::GameObject*> corals;
    // Keeps the table's order in the result, so the first look must remain the fallback coral.
    for (const auto& look : looks) {
        engine::GameObject& coral = set.Create(look.name, ProjectLayers::Obstacles);
        TemplateSet::AddArt(coral, look.art, ProjectLayers::GameObjects);
        coral.AddComponent<engine::CircleCollider2D>(look.radius);
        auto& body = coral.AddComponent<engine::Rigidbody2D>();
        body.SetBodyType(engine::RigidbodyType2D::Static);
        coral.AddComponent<Coral>()._rigidBody = &body;
        corals.push_back(&coral);
    }
    return corals;
}

}  // namespace content
