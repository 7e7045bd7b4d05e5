/*
 * Builds the two pet templates, the lifebuoy with its ring of locks and the penguin with its
 * animation and ground probes. Both start from the art in KindArtTable, add a collider and a body,
 * and then connect the pet components to the child objects made for them. The Fill calls come
 * last, once the renderers, colliders and bodies are in place. The helpers above the builders make
 * the labels, sprites and animation clips they use.
 */
#include "content/templates/PetTemplates.h"

#include <memory>

#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "content/templates/KindArtTable.h"
#include "content/templates/TemplateParts.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "field/dropdown/DropDownGoalObject.h"
#include "field/pets/Penguin.h"
#include "field/pets/PetBouySort.h"
#include "field/pets/PetLifebouyLock.h"
#include "field/pets/PetLifebuoy.h"
#include "level/InterfaceRef.h"

namespace content {

namespace {

using Parts = TemplateParts;

// Sets the collider's radius and also the depth of the two pivots, which sit at y = -0.55, just
// outside the circle.
constexpr float PenguinRadius = 0.5f;

engine::Label& CounterLabel(engine::GameObject& object) {
    auto& label = object.AddComponent<engine::Label>();
    label.SetFontSize(0.35f);
    label.SetBold(true);
    label.SetOutlineWidth(0.05f);
    label.SetSortingLayerName(std::string(ProjectLayers::GameObjects));
    // Above the lock's base at 3 and its lock picture at 4, so the number stays readable.
    label.SetSortingOrder(5);
    return label;
}

engine::SpriteRenderer& Sprite(engine::GameObject& object, std::shared_ptr<const engine::Sprite> sprite,
                               float size, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayerName(std::string(ProjectLayers::GameObjects));
    renderer.SetSortingOrder(order);
    // The scale is set on the object itself and would also shrink its children, which is why the
    // counter hangs from the unscaled holder and not from the lock picture.
    object.GetTransform().SetLocalScale({size, size, 1.0f});
    return renderer;
}

// A sway of the penguin's sprites: gentle while it simply falls, quick while it flaps.
std::shared_ptr<engine::AnimationClip> Sway(const std::string& name, float amount, float period) {
    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Loop);
    // Starts and ends at 1 so that the loop repeats without a jump. An amount of 0.15 over 0.2
    // seconds widens the sprites to 1.15 at 0.1 seconds and brings them back.
    const engine::AnimationCurve curve{{0.0f, 1.0f}, {period / 2.0f, 1.0f + amount}, {period, 1.0f}};
    clip->SetCurve("Sprites", "localScale.x", curve);
    return clip;
}

// The parameter and state names are read from the penguin component, so the controller and the
// component use the same names.
std::shared_ptr<const engine::AnimatorController> PenguinController(const Penguin& penguin) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter(penguin._animationNameInterract, engine::AnimatorParameterType::Bool);
    for (const std::string& state : penguin._animationSimpleFall)
        controller->AddState({state, Sway(state, 0.04f, 0.8f), 1.0f, true});
    for (const std::string& state : penguin._animationFall)
        controller->AddState({state, Sway(state, 0.15f, 0.2f), 1.0f, true});
    return controller;
}

}  // namespace

engine::GameObject& PetTemplates::PetBuoy(TemplateSet& set, const std::string& name) {
    using L = ProjectLayers;
    engine::GameObject& object = set.Create(name, L::Pets);
    engine::GameObject& sprites =
        TemplateSet::AddArt(object, KindArtTable::ArtOf(PrefabName::PetBuoy), L::GameObjects);
    object.AddComponent<engine::CircleCollider2D>(0.55f);
    object.AddComponent<engine::Rigidbody2D>();
    auto& pet = object.AddComponent<PetLifebuoy>();
    pet._spritesParent = &sprites;
    auto& sort = object.AddComponent<PetBouySort>();
    // One lock per counter the builder writes, around the ring.
    const engine::Vector2 places[] = {{-0.45f, 0.45f}, {0.45f, 0.45f}, {0.0f, -0.6f}};
    int index = 0;
    for (const engine::Vector2 place : places) {
        engine::GameObject& holder = Parts::Child(object, "Lock " + std::to_string(index++), L::Pets, place);
        auto& lock = holder.AddComponent<PetLifebouyLock>();
        engine::GameObject& base = Parts::Child(holder, "Base", L::Pets);
        Sprite(base, ArtPieces::FlatDisc(engine::Color::White()), 0.5f, 3);
        engine::GameObject& shackle = Parts::Child(holder, "Lock", L::Pets);
        Sprite(shackle, ArtPieces::Icon(engine::IconShape::Lock, engine::Color::White()), 0.35f, 4);
        engine::GameObject& counter = Parts::Child(holder, "LockCounter", L::Pets, {0.0f, -0.02f});
        engine::Label& label = CounterLabel(counter);
        lock._spriteObjectBase = &base;
        lock._spriteObjectLock = &shackle;
        lock._textLockCounter = &label;
        // Each lock stores one entry per ball colour: a disc, a lock picture in a shade of the
        // same colour, and the ball kind. "BallBlue" without its first four characters gives the
        // colour name "Blue".
        for (PrefabName ball : {PrefabName::BallBlue, PrefabName::BallGreen, PrefabName::BallOrange,
                                PrefabName::BallPurple, PrefabName::BallRed}) {
            const engine::Color color = ArtPieces::ColorNamed(PrefabNameToString(ball).substr(4));
            lock._lockData.push_back(
                {ArtPieces::FlatDisc(color),
                 ArtPieces::Icon(engine::IconShape::Lock, ArtPieces::Shade(color, -0.5f)), ball});
        }
        // These lists run in parallel: the same index means the same lock in each of them, so an
        // entry has to be added to all of them together.
        pet._lifebouyLockHolder.emplace_back(&holder);
        pet._lifebouyColorsPrefab.emplace_back(&base);
        pet._textAmountToCollectCounter.emplace_back(&label);
        sort._lockedObject.push_back({&shackle, {}});
    }
    // Uses the sprite of a single renderer as the icon, not every part of the art. It relies on
    // the PetBuoy art having at least one part, since the renderer is used without a null check.
    pet._goalIcons = {sprites.GetComponentInChildren<engine::SpriteRenderer>(true)->GetSprite()};
    // Called after the loop, when the locks' own sprite renderers are already under the pet.
    pet.FillSpriteRendererArray();
    pet.FillColliderData();
    pet.FillRigidBodyData();
    return object;
}

engine::GameObject& PetTemplates::PetPenguin(TemplateSet& set, const std::string& name) {
    using L = ProjectLayers;
    engine::GameObject& object = set.Create(name, L::Pets);
    const KindArt art = KindArtTable::ArtOf(PrefabName::PetPenguin);
    engine::GameObject& sprites = TemplateSet::AddArt(object, art, L::GameObjects);
    object.AddComponent<engine::CircleCollider2D>(PenguinRadius);
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    auto& goal = object.AddComponent<DropDownGoalObject>();
    goal._spritesParent = &sprites;
    goal._rigidbody2D = &body;
    auto& penguin = object.AddComponent<Penguin>();
    // The probes start just below the penguin, so they never see the penguin itself.
    penguin._leftPivot = &Parts::Child(object, "LeftPivot", L::Pets, {-0.3f, -PenguinRadius - 0.05f});
    penguin._rightPivot = &Parts::Child(object, "RightPivot", L::Pets, {0.3f, -PenguinRadius - 0.05f});
    // The controller takes its names from the penguin, so that component has to be added before
    // the animator.
    penguin._animator = &object.AddComponent<engine::Animator>(PenguinController(penguin));
    // Three looks, one goal icon each.
    penguin._idleSprite = {art.front().sprite, art.front().sprite, art.front().sprite};
    // The goal icons are the same three entries as the idle looks, all showing the first part of
    // the art, the body disc.
    goal._goalIcons = penguin._idleSprite;
    goal.FillSpriteRendererArray();
    goal.FillColliderData();
    goal.FillRigidBodyData();
    return object;
}

}  // namespace content
