/*
 * Turns a bare template into a booster or a paint bottle by adding components and wiring their
 * references. Attach tries the bottle first, by name prefix, then the booster table; a kind found
 * in neither is left as it was and reported with false. On both paths Prepare runs as soon as the
 * field-object component exists, on an object that already has its collider, body and art.
 * Boosters then get an Animation with their state clips, while bottles get a destruction effect
 * and a drop template that bottles of one colour share through the template set.
 */
#include "content/templates/BoosterTemplates.h"
#include "content/templates/UprightArt.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "content/templates/EffectTemplates.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "field/boosters/BoosterCross.h"
#include "field/boosters/BoosterMine.h"
#include "field/boosters/BoosterRow.h"
#include "field/paint/BottlePaint.h"
#include "field/paint/PaintDrop.h"

namespace content {

namespace {

using State = FieldObjectBoosterAbstract::BoosterState;
using P = PrefabName;

constexpr const char* SpritesPath = "Sprites";
// The Exploding clip: the booster swells, goes off at ExplodeAt and takes its turn in the queue at its end,
// well after the last destruction delay (BoosterExplosionDuration).
constexpr float ExplodeAt = 0.2f;
// Has to stay above ExplodeAt + 0.08 = 0.28, or the keys of the Exploding curve would run out of
// time order.
constexpr float ExplodingLength = 0.45f;

// One curve drives both axes, so the art keeps its proportions. Only the "Sprites" child is
// scaled, so the collider on the object itself keeps its size while a clip plays.
std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, engine::WrapMode mode,
                                                 const engine::AnimationCurve& curve, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name, mode);
    clip->SetCurve(SpritesPath, "localScale.x", curve);
    clip->SetCurve(SpritesPath, "localScale.y", curve);
    clip->SetLength(length);
    return clip;
}

// Makes new clips on each call, so no two booster templates share a clip or its events.
std::vector<FieldObjectBoosterAbstract::BoosterAnimationClipData> BoosterClips() {
    // The scale goes from 1 to 1.35 at 0.2 s, drops to 0 at 0.28 s and is held there until 0.45 s.
    // The last key keeps the art hidden while the clip runs on to its final event.
    auto exploding =
        ScaleClip("Exploding", engine::WrapMode::Once,
                  engine::AnimationCurve{
                      {0.0f, 1.0f}, {ExplodeAt, 1.35f}, {ExplodeAt + 0.08f, 0.0f}, {ExplodingLength, 0.0f}},
                  ExplodingLength);
    // Events name their handlers by string, so renaming a handler without changing the string here
    // still compiles. In time order they come at 0, 0.2 and 0.45 s, the last exactly at the clip's
    // length.
    exploding->AddEvent({0.0f, "OnChangeTapSystem"});
    exploding->AddEvent({ExplodeAt, "Explode"});
    exploding->AddEvent({ExplodingLength, "TryToExplodeNextBooster"});
    return {
        {State::Appearance, ScaleClip("Appearance", engine::WrapMode::Once,
                                      engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.25f, 1.0f), 0.25f)},
        {State::Idle, ScaleClip("Idle", engine::WrapMode::Loop,
                                engine::AnimationCurve{{0.0f, 1.0f}, {0.6f, 1.06f}, {1.2f, 1.0f}}, 1.2f)},
        {State::Exploding, exploding},
        {State::Combining, ScaleClip("Combining", engine::WrapMode::Once,
                                     engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.35f, 0.8f), 0.35f)},
    };
}

// The merge result of each size index: two boosters of one type make the next size, the biggest stays so.
std::vector<PrefabName> MergeResults(P size2, P size3) {
    return {size2, size3, size3};
}

// Looks the kind up before it adds anything, so a kind outside the table returns null with the
// object untouched and the caller can go on to other builders.
FieldObjectBoosterAbstract* AddBooster(PrefabName kind, engine::GameObject& object) {
    using Types = IBooster::BoosterTypes;
    struct Entry {
        P kind;
        Types type;
        int size;
    };
    static constexpr Entry entries[] = {
        {P::BoosterRow, Types::Row, 1},      {P::BoosterRow2, Types::Row, 2},
        {P::BoosterRow3, Types::Row, 3},     {P::BoosterCross, Types::Cross, 1},
        {P::BoosterCross2, Types::Cross, 2}, {P::BoosterCross3, Types::Cross, 3},
        {P::BoosterMine, Types::Mine, 1},    {P::BoosterMine2, Types::Mine, 2},
        {P::BoosterMine3, Types::Mine, 3},
    };
    for (const Entry& entry : entries) {
        if (entry.kind != kind) continue;
        FieldObjectBoosterAbstract* booster = nullptr;
        switch (entry.type) {
            case Types::Row:
                booster = &object.AddComponent<BoosterRow>();
                booster->_combineData._boostersToSpawnArray = MergeResults(P::BoosterRow2, P::BoosterRow3);
                break;
            case Types::Cross:
                booster = &object.AddComponent<BoosterCross>();
                booster->_combineData._boostersToSpawnArray =
                    MergeResults(P::BoosterCross2, P::BoosterCross3);
                break;
            // Unlike the row and the cross, the mine gets no merge results here; its array stays
            // as the component made it.
            case Types::Mine:
                booster = &object.AddComponent<BoosterMine>();
                break;
        }
        // Attach reads the type set here to decide whether the arrows must stay upright, so it has
        // to be set before this returns.
        booster->_boosterType = entry.type;
        booster->_boosterSize = entry.size;
        return booster;
    }
    return nullptr;
}

// The sprite parent is assigned before the Fill calls, which gather what the object has at that
// moment. Parts added to the object later are not in those lists unless they are filled again.
void Prepare(FieldObjectAbstract& fieldObject, engine::GameObject& sprites) {
    fieldObject._spritesParent = &sprites;
    fieldObject.FillSpriteRendererArray();
    fieldObject.FillColliderData();
    fieldObject.FillRigidBodyData();
}

// The painter of a bottle colour: a drop of paint that jumps toward the balls it picks.
engine::GameObject& PainterTemplate(TemplateSet& set, PrefabName kind, std::string_view colour,
                                    engine::Color color) {
    const std::string name = "PaintDrop" + std::string(colour);
    // Looks for the colour's drop first, so a second bottle kind of the same colour reuses
    // "PaintDropBlue", say, instead of creating another template under that name.
    if (engine::GameObject* existing = set.Find(name)) return *existing;
    engine::GameObject& painter = set.Create(name, ProjectLayers::Decorations);
    const KindArt drop{{ArtPieces::FlatDisc(color), {}, 0.45f},
                       {ArtPieces::FlatDisc(engine::Color::White()), {0.08f, 0.08f}, 0.12f}};
    // The drop belongs to the Decorations layer as an object but is drawn in the Effects sorting
    // layer.
    engine::GameObject& sprites = TemplateSet::AddArt(painter, drop, ProjectLayers::Effects);
    auto& paintDrop = painter.AddComponent<PaintDrop>();
    paintDrop._spritesParent = &sprites;
    paintDrop._dropObjectContainer = &sprites;
    return EffectTemplates::GiveDestructionEffect(painter, kind);
}

bool AttachBottle(TemplateSet& set, PrefabName kind, engine::GameObject& object,
                  engine::GameObject& sprites) {
    const std::string name = PrefabNameToString(kind);
    constexpr std::string_view prefix = "Bottle";
    if (name.substr(0, prefix.size()) != prefix) return false;
    // A view into the local string above, which must outlive it. "BottleBlue" gives "Blue", which
    // picks the paint colour and names the drop template.
    const std::string_view colour = std::string_view(name).substr(prefix.size());
    const engine::Color color = ArtPieces::ColorNamed(colour);
    auto& bottle = object.AddComponent<BottlePaint>();
    Prepare(bottle, sprites);
    // Must follow AddComponent, because the effect is given only to an object that has a field
    // object. FieldTemplates::Build asks for it again later, and that call finds the effect in
    // place and changes nothing.
    EffectTemplates::GiveDestructionEffect(object, kind);  // a burst of paint in the bottle's colour
    bottle._dropPainter = &PainterTemplate(set, kind, colour, color);
    return true;
}

}  // namespace

bool BoosterTemplates::Attach(TemplateSet& set, PrefabName kind, engine::GameObject& object,
                              engine::GameObject& sprites) {
    if (AttachBottle(set, kind, object, sprites)) return true;
    FieldObjectBoosterAbstract* booster = AddBooster(kind, object);
    if (booster == nullptr) return false;
    Prepare(*booster, sprites);
    auto& animation = object.AddComponent<engine::Animation>();
    animation.SetPlayAutomatically(false);
    booster->_stateAnimation = &animation;
    booster->_animationClipData = BoosterClips();
    // Row and cross boosters fire along the world's axes: their arrows must not roll with the body.
    if (booster->_boosterType != IBooster::BoosterTypes::Mine) sprites.AddComponent<UprightArt>();
    return true;
}

}  // namespace content
