/*
 * Builds the cover that hides a view change and the clip that drives it. The cover carries the
 * canvas group, the animation and the event receiver, while FaderUi sits on the root and is given
 * the cover and the animation. The clip changes the cover's alpha and carries named events, and
 * the receiver is given the fader they concern.
 */
#include "content/scenes/FaderBuilder.h"

#include "app/startup/FaderUi.h"
#include "app/startup/FaderUiAnimationEvents.h"
#include "content/screens/CanvasGroupAlphaBinder.h"
#include "content/screens/ScreenParts.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIBuilder.h"

namespace content {

namespace {

// Above the screens (0 to 50) and the splash.
constexpr int FaderSortingOrder = 100;

}  // namespace

std::shared_ptr<const engine::AnimationClip> FaderClip::Make() {
    CanvasGroupAlphaBinder::Register();
    auto clip = std::make_shared<engine::AnimationClip>("Fader", engine::WrapMode::Once);
    // Alpha reaches 1 at 0.35 s, just as the open-scene event is due, holds until 0.4 s, then
    // falls to 0 at 0.75 s.
    clip->SetCurve("", "canvasGroup.alpha",
                   engine::AnimationCurve({{0.0f, 0.0f}, {FadeIn, 1.0f}, {TappingOff, 1.0f}, {End, 0.0f}}));
    clip->AddEvent({FadeIn, "AnimationEventOpenScene"});
    clip->AddEvent({TappingOff, "AnimationEventTappingOff"});
    clip->AddEvent({End, "AnimationEventEnded"});
    return clip;
}

FaderUi& BuildFader(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("FaderUi");
    engine::Canvas& canvas =
        screens::BuildScreenCanvas(root.GetTransform(), "Fader Canvas", FaderSortingOrder);
    engine::PanelDef coverDef;
    coverDef.name = "Cover";
    coverDef.color = {0.01f, 0.08f, 0.2f, 1.0f};
    coverDef.sprite = engine::SpriteFactory::White();
    engine::GameObject& cover =
        engine::UIBuilder::CreatePanel(canvas.GetTransform(), coverDef).GetGameObject();
    cover.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    auto& animation = cover.AddComponent<engine::Animation>();
    // The clip has to wait for a request; playing by itself at start-up, it would run through the
    // scene events.
    animation.SetPlayAutomatically(false);
    animation.SetClip(FaderClip::Make());
    // FaderUi comes before the event component, which needs its address.
    auto& fader = root.AddComponent<FaderUi>(&cover, &animation);
    cover.AddComponent<FaderUiAnimationEvents>(&fader);
    return fader;
}

}  // namespace content
