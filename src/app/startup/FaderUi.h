#pragma once

#include "core/singleton/Singleton.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The animated cover between the two views. A view request (load-main or load-game) blocks the field's taps,
// shows the cover (which takes every screen tap while it is up) and plays its clip; the clip's events then
// open the requested view (OpenScene), block taps once more, and at the end open the level-goals pop-up after
// the game view, hide the cover and let go of the block.
class FaderUi final : public Singleton<FaderUi> {
public:
    enum class OpenedScenes { None = 0, Main = 1, Game = 2 };

    FaderUi() = default;
    FaderUi(engine::Ref<engine::GameObject> animationGameObject, engine::Ref<engine::Animation> animation)
        : _animationGameObject(std::move(animationGameObject)), _animation(std::move(animation)) {}

    // Subscribes to the view requests for the rest of its life, hides the cover and stops its clip.
    void Awake() override;

    // On either view request.
    void Launch();
    void SetOpenedSceneMain() { _openedScene = OpenedScenes::Main; }
    void SetOpenedSceneGame() { _openedScene = OpenedScenes::Game; }

    // Called by the clip's events (through FaderUiAnimationEvents on the cover).
    void AnimationEventOpenScene();
    void AnimationEventTappingOff();
    void AnimationEventEnded();

    OpenedScenes OpenedScene() const { return _openedScene; }

private:
    // A level that could not be loaded leaves no game view to greet with the level goals.
    void LevelLoadFailed(int levelNum);

    engine::Ref<engine::GameObject> _animationGameObject;
    engine::Ref<engine::Animation> _animation;
    OpenedScenes _openedScene = OpenedScenes::None;
};
