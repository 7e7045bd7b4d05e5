/*
 * Hangs decoration on a stage background: a key that idles, a panda with a splash and bubbles, and
 * a glow. The visible pieces share the background's sorting layer, so their order numbers decide
 * what covers what. Clips reach their targets by child name or path, which ties the names given to
 * the pieces to the strings in the clips. The key's controllers are built once and shared, while
 * the panda's clips are made anew for each panda. Splash, bubbles and ripple carry components that
 * remove them after their short run.
 */
#include "content/templates/SceneryTemplates.h"

#include <memory>
#include <string>

#include "content/ProjectLayers.h"
#include "content/templates/ArtPieces.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "field/effects/CircleScaleEffect.h"
#include "field/effects/ConditionToSelfDestory.h"
#include "field/effects/ObeliskKeyAnimEvents.h"
#include "field/effects/ObjectAnimDestroyer.h"
#include "field/effects/ObjectAnimatorDestroyer.h"
#include "field/effects/PandaAnimationController.h"
#include "play/scenery/BackgroundGameplay.h"

namespace content {

namespace {

// Above the water's gradient and light rays, below the moving scenery.
constexpr int MainTextureOrder = 5;
// The panda and the reef key count from here. The splash takes 5, body and ears 6, head 7, mask 8,
// eyes 9 and bubbles 10; the key's ring and ripple take 6 and the key 7.
constexpr int PandaOrder = 6;

// Position and size are local, so they multiply down the tree: a head of size 0.7 under a body of
// 1.6 appears at 1.12, and its offset of 0.55 becomes 0.88.
engine::GameObject& Part(engine::GameObject& parent, const std::string& name, engine::Vector3 at, float size,
                         std::shared_ptr<const engine::Sprite> sprite, int order) {
    engine::GameObject& part = parent.GetScene()->CreateGameObject(name, &parent.GetTransform());
    part.GetTransform().SetLocalPosition(at);
    part.GetTransform().SetLocalScale({size, size, 1.0f});
    auto& renderer = part.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayerName(std::string(ProjectLayers::Background));
    renderer.SetSortingOrder(order);
    return part;
}

// A looping animation of one bone's height.
std::shared_ptr<engine::AnimationClip> BoneClip(const std::string& name, const std::string& bone,
                                                engine::AnimationCurve height, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Loop);
    // The curve writes the local height itself, not an offset, so it replaces whatever y the bone
    // was given.
    clip->SetCurve(bone, "localPosition.y", std::move(height));
    clip->SetLength(length);
    return clip;
}

// A clip that grows its object from `from` to `to` times its size over `seconds`.
std::shared_ptr<engine::AnimationClip> Grow(const std::string& name, float from, float to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Once);
    // The curve sets the scale outright. `from` should therefore equal the size the piece was made
    // with, or it jumps on the first frame; the splash uses 0.6 for both and the ripple 0.5.
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis, engine::AnimationCurve::EaseInOut(0.0f, from, seconds, to));
    clip->SetLength(seconds);
    return clip;
}

// The splash the panda makes as it comes up: a ring that spreads once and goes with its clip.
void AddSplash(engine::GameObject& panda) {
    // One order below the body, so the ring spreads out from behind the panda.
    engine::GameObject& splash =
        Part(panda, "Splash", {0.0f, -0.4f, 0.0f}, 0.6f,
             ArtPieces::Ring(engine::Color::White().WithAlpha(0.5f), 0.06f), PandaOrder - 1);
    auto& animation = splash.AddComponent<engine::Animation>();
    animation.SetClip(Grow("Panda Splash", 0.6f, 2.6f, 0.9f));
    splash.AddComponent<ObjectAnimDestroyer>();
}

// A few bubbles rise from the panda while it emerges; they go once their time is up.
void AddBubbles(engine::GameObject& panda) {
    engine::GameObject& bubbles = panda.GetScene()->CreateGameObject("Bubbles", &panda.GetTransform());
    const float xs[] = {-0.45f, 0.1f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& bubble =
            Part(bubbles, "Bubble" + std::to_string(i), {xs[i], 0.2f * static_cast<float>(i), 0.0f}, 0.18f,
                 ArtPieces::Ring(engine::Color::White().WithAlpha(0.6f)), PandaOrder + 4);
        auto clip = std::make_shared<engine::AnimationClip>("Bubble Rise", engine::WrapMode::Once);
        // Each bubble needs its own clip because the heights differ: they start at 0, 0.2 and 0.4
        // and end at 1.8, 2.1 and 2.4. Only y is animated, so the spread in x stays.
        clip->SetCurve("", "localPosition.y",
                       engine::AnimationCurve::EaseInOut(0.0f, 0.2f * static_cast<float>(i), 2.0f,
                                                         1.8f + 0.3f * static_cast<float>(i)));
        clip->SetLength(2.0f);
        bubble.AddComponent<engine::Animation>().SetClip(std::move(clip));
    }
    // Placed on the parent, so all three bubbles go together. The time equals the clips' length of
    // 2 seconds; a shorter one would cut the rise off.
    auto& condition = bubbles.AddComponent<ConditionToSelfDestory>();
    condition.ConditionType = ConditionToSelfDestory::Condition::Time;
    condition.TimeTillDestory = 2.0f;
}

// One idle of the reef key: a clip of the key's own curve that asks for the next idle at each of its ends.
std::shared_ptr<engine::AnimationClip> KeyIdle(const std::string& name, const std::string& property,
                                               engine::AnimationCurve curve, float length) {
    // Looping makes the event at the clip's end come round again if the same idle goes on playing.
    auto clip = std::make_shared<engine::AnimationClip>(name, engine::WrapMode::Loop);
    clip->SetCurve("Key", property, curve);
    // A scale curve is repeated on y to keep the key's proportions. The line above has to copy the
    // curve, as this one moves it away.
    if (property == "localScale.x") clip->SetCurve("Key", "localScale.y", std::move(curve));
    clip->SetLength(length);
    engine::AnimationEvent next;
    next.time = length;
    next.functionName = "LaunchNextCollectableAnimation";
    clip->AddEvent(next);
    return clip;
}

std::shared_ptr<const engine::AnimatorController> ReefKeyController() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        for (const char* trigger : {"Idle", "Idle2"})
            built->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        // First and last keys are equal in both idles, so the loop has no jump: the bob goes 0,
        // 0.25, 0 and the twinkle 0.9, 1.1, 0.9.
        built->AddState(
            {"Idle", KeyIdle("Key Bob", "localPosition.y", {{0.0f, 0.0f}, {0.8f, 0.25f}, {1.6f, 0.0f}}, 1.6f),
             1.0f, true});
        built->AddState(
            {"Idle2",
             KeyIdle("Key Twinkle", "localScale.x", {{0.0f, 0.9f}, {0.6f, 1.1f}, {1.2f, 0.9f}}, 1.2f), 1.0f,
             true});
        // Each trigger bears the name of the state it leads to, so one string gives both the
        // target and the condition.
        for (const char* trigger : {"Idle", "Idle2"})
            built->AddTransition({"", trigger, {{engine::AnimatorConditionMode::If, trigger}}});
        return built;
    }();
    return controller;
}

std::shared_ptr<const engine::AnimatorController> RippleController() {
    static const auto controller = [] {
        auto built = std::make_shared<engine::AnimatorController>();
        built->AddState({"Ripple", Grow("Key Ripple", 0.5f, 2.0f, 1.2f)});
        return built;
    }();
    return controller;
}

}  // namespace

// The animator sits on the holder and its clips move only the child called "Key", so ring and
// ripple stay put while the key bobs. Renaming that child would leave the idles without a target.
void SceneryTemplates::AttachReefKey(engine::GameObject& background) {
    engine::GameObject& holder =
        background.GetScene()->CreateGameObject("Reef Key", &background.GetTransform());
    holder.GetTransform().SetLocalPosition({5.6f, 1.0f, 0.0f});
    // The ring pulses out from behind the key, over and over.
    engine::GameObject& ring =
        Part(holder, "Ring", {}, 1.0f, ArtPieces::Ring(engine::Color::White(), 0.08f), PandaOrder);
    // Starts fully transparent, so the ring doesn't show until something raises its alpha.
    ring.GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color::White().WithAlpha(0.0f));
    ring.AddComponent<CircleScaleEffect>();
    // The size 0.9 is also where the twinkle starts and ends.
    Part(holder, "Key", {}, 0.9f, ArtPieces::Star(engine::Color{1.0f, 0.82f, 0.3f, 1.0f}, 4, 0.35f),
         PandaOrder + 1);
    holder.AddComponent<engine::Animator>(ReefKeyController());
    holder.AddComponent<ObeliskKeyAnimEvents>();
    // A first ripple as the key appears, gone when its animator's clip is over.
    engine::GameObject& ripple =
        Part(holder, "Ripple", {}, 0.5f, ArtPieces::Ring(engine::Color{1.0f, 0.82f, 0.3f, 0.5f}, 0.06f),
             PandaOrder);
    ripple.AddComponent<engine::Animator>(RippleController());
    ripple.AddComponent<ObjectAnimatorDestroyer>();
}

// The names Body, Head and Eyes form the paths that the bone clips use, so neither the names nor
// the nesting can change without the clips.
void SceneryTemplates::AttachPanda(engine::GameObject& background) {
    engine::GameObject& panda =
        background.GetScene()->CreateGameObject("Red Panda", &background.GetTransform());
    panda.GetTransform().SetLocalPosition({-5.5f, 1.0f, 0.0f});
    const engine::Color fur{0.78f, 0.33f, 0.16f, 1.0f};
    const engine::Color dark{0.2f, 0.1f, 0.07f, 1.0f};
    // The head hangs on the body and the face on the head, so moving this one bone lifts the whole
    // figure.
    engine::GameObject& body =
        Part(panda, "Body", {0.0f, 0.0f, 0.0f}, 1.6f, ArtPieces::FlatDisc(fur), PandaOrder);
    engine::GameObject& head =
        Part(body, "Head", {0.0f, 0.55f, 0.0f}, 0.7f, ArtPieces::Ball(fur), PandaOrder + 1);
    Part(head, "Ear Left", {-0.38f, 0.38f, 0.0f}, 0.35f, ArtPieces::FlatDisc(dark), PandaOrder);
    Part(head, "Ear Right", {0.38f, 0.38f, 0.0f}, 0.35f, ArtPieces::FlatDisc(dark), PandaOrder);
    Part(head, "Mask", {0.0f, -0.12f, 0.0f}, 0.62f,
         ArtPieces::FlatDisc(engine::Color{1.0f, 0.95f, 0.88f, 1.0f}), PandaOrder + 2);
    // A bare holder for the two eyes, so one curve moves both. Its height comes from the eye
    // clips.
    engine::GameObject& eyes = background.GetScene()->CreateGameObject("Eyes", &head.GetTransform());
    Part(eyes, "Eye Left", {-0.17f, 0.0f, 0.0f}, 0.14f, ArtPieces::FlatDisc(dark), PandaOrder + 3);
    Part(eyes, "Eye Right", {0.17f, 0.0f, 0.0f}, 0.14f, ArtPieces::FlatDisc(dark), PandaOrder + 3);

    auto& skeleton = panda.AddComponent<engine::SkeletalAnimation>();
    // The body rises from -0.25 to 0 in the first second and sinks back in the next.
    skeleton.AddAnimation(
        BoneClip("emergence", "Body", {{0.0f, -0.25f}, {1.0f, 0.0f}, {2.0f, -0.25f}}, 2.0f));
    // The two looks differ only in height, around 0.1 here and -0.1 below, each with the same sway
    // of 0.04 over 3 seconds.
    skeleton.AddAnimation(
        BoneClip("eyes_up", "Body/Head/Eyes", {{0.0f, 0.1f}, {1.5f, 0.14f}, {3.0f, 0.1f}}, 3.0f));
    skeleton.AddAnimation(
        BoneClip("eyes_down", "Body/Head/Eyes", {{0.0f, -0.1f}, {1.5f, -0.06f}, {3.0f, -0.1f}}, 3.0f));
    panda.AddComponent<PandaAnimationController>()._skeletonAnimation = &skeleton;
    // Splash and bubbles are children of the panda and not of its body, so they don't bob along
    // with it.
    AddSplash(panda);
    AddBubbles(panda);
}

void SceneryTemplates::AttachMainTexture(engine::GameObject& background) {
    engine::GameObject& glow =
        background.GetScene()->CreateGameObject("MainTexture", &background.GetTransform());
    glow.GetTransform().SetLocalPosition({0.0f, 14.0f, 0.0f});
    // The sprite is 128 pixels at 128 per unit, one unit square, so this scale gives its size
    // directly: 18 wide and 10 high, the round gradient stretched to an ellipse.
    glow.GetTransform().SetLocalScale({18.0f, 10.0f, 1.0f});
    engine::GradientSpec spec;
    spec.width = 128;
    spec.height = 128;
    spec.from = engine::Color{1.0f, 0.97f, 0.8f, 0.3f};
    // Same colour as the centre with alpha falling from 0.3 to 0, so the glow has no visible edge.
    spec.to = engine::Color{1.0f, 0.97f, 0.8f, 0.0f};
    spec.direction = engine::GradientDirection::Radial;
    spec.placement.pixelsPerUnit = 128.0f;
    auto& renderer = glow.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::SpriteFactory::Gradient(spec));
    renderer.SetSortingLayerName(std::string(ProjectLayers::Background));
    renderer.SetSortingOrder(MainTextureOrder);
    // The component belongs to the background and only points at the glow.
    background.AddComponent<BackgroundGameplay>()._backgroundMainTexture = &glow;
}

}  // namespace content
