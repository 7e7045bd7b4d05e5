/*
 * Builds the template of a field kind. Composed kinds go to their own builders; the others start
 * as an object with art, collider and body taken from a recipe that the kind's name selects. The
 * obstacle, booster and projectile builders are then offered the object in turn, and the first to
 * claim it ends the build, so only unclaimed kinds reach the switch on the role. Art, collider and
 * body come before all of these because field objects gather them when they are set up.
 */
#include "content/templates/FieldTemplates.h"

#include <string_view>

#include "app/audio/AudioManagerBall.h"
#include "content/ProjectLayers.h"
#include "content/scenes/SoundClips.h"
#include "content/templates/BallAnimations.h"
#include "content/templates/BoosterTemplates.h"
#include "content/templates/ComposedTemplates.h"
#include "content/templates/EffectTemplates.h"
#include "content/templates/GoalIconTemplates.h"
#include "content/templates/KindArtTable.h"
#include "content/templates/ObstacleTemplates.h"
#include "content/templates/ProjectileTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "field/FieldObjectAbstract.h"
#include "field/NormalColoredBallObject.h"
#include "level/GroundObject.h"
#include "level/InterfaceRef.h"

namespace content {

namespace {

enum class Shape { None, Circle, Box };
// Which component the kind's template carries.
enum class Role { Ball, FieldObject, Booster, Decoration, Plain };

// The defaults describe a dynamic, solid field object with a circle of radius 0.5. RecipeOf fills
// recipes by position and often stops after the size, so both the member order and the defaults
// matter: {L::Goals, Shape::Box, {0.6f, 0.95f}} is a dynamic box that is no trigger and gets a
// plain field object.
struct Recipe {
    int layer = 0;
    Shape shape = Shape::Circle;
    engine::Vector2 size{0.5f, 0.5f};  // circle: radius in x; box: width and height
    bool body = true;
    engine::RigidbodyType2D bodyType = engine::RigidbodyType2D::Dynamic;
    bool trigger = false;
    Role role = Role::FieldObject;
};

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The shipped levels lay balls out for a radius of 0.5.
constexpr float BallRadius = 0.5f;

// The first matching test wins, so a new, narrower prefix has to stand above any broader one that
// would also match it.
Recipe RecipeOf(PrefabName kind) {
    using L = ProjectLayers;
    // Keeps the characters alive for the view that the tests below use.
    const std::string text = PrefabNameToString(kind);
    const std::string_view name = text;
    // Relies on the order of the enum: any kind declared between BallBlue and BallRed counts as a
    // plain coloured ball.
    if (kind >= PrefabName::BallBlue && kind <= PrefabName::BallRed)
        return {L::Balls, Shape::Circle, {BallRadius, 0}, true, engine::RigidbodyType2D::Dynamic,
                false,    Role::Ball};
    // Same body and layer as a ball, but the role stays FieldObject, so these kinds do not get the
    // clips, pop sound and booster list of BallParts.
    if (StartsWith(name, "BallChain") || StartsWith(name, "IceBall"))
        return {L::Balls, Shape::Circle, {BallRadius, 0}};
    if (StartsWith(name, "Booster"))
        return {L::Boosters, Shape::Circle, {BallRadius, 0}, true, engine::RigidbodyType2D::Dynamic,
                false,       Role::Booster};
    if (StartsWith(name, "Decorative"))
        return {L::Decorations, Shape::Circle,   {0.4f, 0}, false, engine::RigidbodyType2D::Static,
                false,          Role::Decoration};
    if (StartsWith(name, "Bottle")) return {L::Goals, Shape::Box, {0.6f, 0.95f}};
    if (StartsWith(name, "Barrel")) return {L::Obstacles, Shape::Box, {0.9f, 1.0f}};
    if (StartsWith(name, "Stone")) return {L::Obstacles, Shape::Box, {1.0f, 0.9f}};
    if (StartsWith(name, "Wood")) return {L::Obstacles, Shape::Box, {1.0f, 1.0f}};
    if (name == "Chest" || StartsWith(name, "Treasure") || name == "Comb" || name == "Crown" ||
        name == "Goblet")
        return {L::Treasure, Shape::Box, {1.0f, 0.8f}};
    if (name == "Pearl") return {L::Goals, Shape::Circle, {0.35f, 0}};
    if (name == "Starfish" || StartsWith(name, "PearlShell") || StartsWith(name, "Flower"))
        return {L::Goals, Shape::Circle, {0.48f, 0}};
    if (name == "PetPenguin") return {L::Pets, Shape::Circle, {BallRadius, 0}};
    // Kinematic, so collisions do not push it. With the Plain role the switch in Build adds no
    // component to it.
    if (name == "OctopusSpinner")
        return {L::Obstacles, Shape::Circle, {BallRadius, 0}, true, engine::RigidbodyType2D::Kinematic,
                false,        Role::Plain};
    // Trigger colliders report what they overlap without pushing it, and the kinematic body is
    // moved by code instead of forces.
    if (name == "Bullet" || StartsWith(name, "Rocket"))
        return {L::Projectiles, Shape::Circle, {0.25f, 0}, true, engine::RigidbodyType2D::Kinematic,
                true,           Role::Plain};
    // Goal icons live in the interface: no collider, no body, and the UI layer looked up by name.
    if (StartsWith(name, "GoalIcon"))
        return {engine::LayerMask::NameToLayer("UI"), Shape::None, {},         false,
                engine::RigidbodyType2D::Static,      false,       Role::Plain};
    // Any kind without a rule of its own becomes an obstacle the size of a ball.
    return {L::Obstacles, Shape::Circle, {BallRadius, 0}};
}

void AddCollider(engine::GameObject& object, const Recipe& recipe) {
    // A circle reads only size.x, which is why circle recipes leave y at 0. Shape::None falls
    // through both tests and adds no collider.
    if (recipe.shape == Shape::Circle) {
        object.AddComponent<engine::CircleCollider2D>(recipe.size.x).SetIsTrigger(recipe.trigger);
    } else if (recipe.shape == Shape::Box) {
        object.AddComponent<engine::BoxCollider2D>(recipe.size).SetIsTrigger(recipe.trigger);
    }
}

// Needs the collider, body and art to be on the object already, as the Fill calls collect them
// right here.
template <class T>
T& AddFieldObject(engine::GameObject& object, engine::GameObject& sprites) {
    T& fieldObject = object.AddComponent<T>();
    fieldObject._spritesParent = &sprites;
    fieldObject.FillSpriteRendererArray();
    fieldObject.FillColliderData();
    fieldObject.FillRigidBodyData();
    return fieldObject;
}

// The ball's look and clips: its sprite parent is what the clips and the squash scale, its first picture
// the icon whose sprite the looks switch, and each size class of group leaves a booster of its own type.
void BallParts(NormalColoredBallObject& ball, engine::GameObject& sprites) {
    ball._containerObject = &sprites;
    // The first renderer found gives both the icon and the idle sprite. If there is none, both
    // stay unset and the rest of the ball is still set up.
    if (auto* icon = sprites.GetComponentInChildren<engine::SpriteRenderer>(true)) {
        ball._spriteIcon = icon;
        ball._idleBallSprite = icon->GetSprite();
    }
    // The order matters: the first size class leaves a row, the second a cross and the third a
    // mine.
    ball._boosterPrefabs = {PrefabName::BoosterRow, PrefabName::BoosterCross, PrefabName::BoosterMine};
    ball._ballAnimHolder = BallAnimations::Make();
    auto& animation = ball.GetGameObject().AddComponent<engine::Animation>();
    animation.SetPlayAutomatically(false);
    ball._animation = &animation;
    // The array holds the same Animation as the single reference above, not a second one.
    ball._animationArray = {&animation};
    // The pop sound is the ball's own, played by its removal.
    auto& pop = ball.GetGameObject().AddComponent<engine::AudioSource>();
    // Without this the pop would sound when a ball appears instead of when it is removed.
    pop.SetPlayOnAwake(false);
    pop.SetClip(SoundClips::Removal("BallPop", 0.95f));
    ball.GetGameObject().AddComponent<AudioManagerBall>();
}

}  // namespace

engine::GameObject& FieldTemplates::Build(TemplateSet& set, PrefabName kind, const std::string& name) {
    // Comes before set.Create, because a composed builder receives the name and makes its own
    // object with it.
    if (engine::GameObject* composed = ComposedTemplates::Build(set, kind, name))
        return EffectTemplates::GiveDestructionEffect(*composed, kind);
    const Recipe recipe = RecipeOf(kind);
    engine::GameObject& object = set.Create(name, recipe.layer);
    // The GoalIcon test here looks at the template's name, while the recipe was chosen from the
    // kind's name.
    const std::string_view sortingLayer = recipe.role == Role::Decoration ? ProjectLayers::GroundLayer
                                          : StartsWith(name, "GoalIcon")  ? ProjectLayers::UI
                                                                          : ProjectLayers::GameObjects;
    engine::GameObject& sprites = TemplateSet::AddArt(object, KindArtTable::ArtOf(kind), sortingLayer);
    AddCollider(object, recipe);
    if (recipe.body) object.AddComponent<engine::Rigidbody2D>().SetBodyType(recipe.bodyType);
    // A claimed object returns at once and skips the role switch, which would otherwise add a
    // second field-object component to it.
    if (ObstacleTemplates::Attach(set, kind, object, sprites))
        return EffectTemplates::GiveDestructionEffect(object, kind);
    if (BoosterTemplates::Attach(set, kind, object, sprites))
        return EffectTemplates::GiveDestructionEffect(object, kind);
    // Projectiles return without a destruction effect, unlike the two claims above.
    if (ProjectileTemplates::Attach(set, kind, object, sprites)) return object;
    switch (recipe.role) {
        case Role::Ball:
            // The inner call runs first, so BallParts receives a ball whose renderers, colliders
            // and body are already gathered.
            BallParts(AddFieldObject<NormalColoredBallObject>(object, sprites), sprites);
            break;
        case Role::FieldObject:
            AddFieldObject<FieldObjectAbstract>(object, sprites);
            break;
        case Role::Decoration: {
            auto& ground = object.AddComponent<GroundObject>();
            // Passing true includes inactive children, so hidden parts of the decoration are
            // collected too.
            ground._spriteRenderer = MakeRefs(object.GetComponentsInChildren<engine::SpriteRenderer>(true));
            ground._colliders = MakeRefs(object.GetComponentsInChildren<engine::Collider2D>(true));
            ground._thisObject = &object;
            break;
        }
        case Role::Booster:  // BoosterTemplates gives boosters their components
        case Role::Plain:
            break;
    }
    GoalIconTemplates::Attach(kind, object);
    // Runs for every role that gets this far; an object without a field object comes back
    // unchanged.
    return EffectTemplates::GiveDestructionEffect(object, kind);
}

engine::GameObject& FieldTemplates::BuildIcon(TemplateSet& set, PrefabName kind, const std::string& name) {
    return GoalIconTemplates::BuildInterfaceIcon(set, kind, name);
}

}  // namespace content
