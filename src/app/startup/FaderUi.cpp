#include "app/startup/FaderUi.h"

#include <stdexcept>

#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "level/EventsHolderLevel.h"
#include "play/TouchSystemPlayableObject.h"

void FaderUi::Awake() {
    using S = SceneSwitcherEventHolder;
    S::OnLoadSceneMain.Subscribe(this, &FaderUi::Launch);
    S::OnLoadSceneMain.Subscribe(this, &FaderUi::SetOpenedSceneMain);
    S::OnLoadSceneGame.Subscribe(this, &FaderUi::Launch);
    S::OnLoadSceneGame.Subscribe(this, &FaderUi::SetOpenedSceneGame);
    EventsHolderLevel::OnLevelLoadFailed.Subscribe(this, &FaderUi::LevelLoadFailed);
    if (engine::GameObject* cover = _animationGameObject.Get()) cover->SetActive(false);
    if (engine::Animation* animation = _animation.Get()) animation->Stop();
}

void FaderUi::Launch() {
    TouchSystemPlayableObject::Block(TouchSystemPlayableObject::Blocker::Fader, GetInstanceID());
    engine::GameObject* cover = _animationGameObject.Get();
    engine::Animation* animation = _animation.Get();
    if (cover == nullptr || animation == nullptr) {
        throw std::logic_error("FaderUi on \"" + GetGameObject().Name() + "\" has no cover or no clip");
    }
    cover->SetActive(true);
    // Played from its start also when a fade is still running.
    animation->Stop();
    animation->Play();
}

void FaderUi::AnimationEventOpenScene() {
    SceneSwitcherEventHolder::OpenScene();
}

void FaderUi::AnimationEventTappingOff() {
    // Once more: the new level began clean under the cover.
    TouchSystemPlayableObject::Block(TouchSystemPlayableObject::Blocker::Fader, GetInstanceID());
}

void FaderUi::AnimationEventEnded() {
    if (_openedScene == OpenedScenes::Game) EventsHolderPopUpLayouts::OpenLayoutLevelGoals();
    _openedScene = OpenedScenes::None;
    // The cover takes every tap while it is up; gone, it gives the screen and the field back.
    if (engine::GameObject* cover = _animationGameObject.Get()) cover->SetActive(false);
    TouchSystemPlayableObject::Unblock(TouchSystemPlayableObject::Blocker::Fader, GetInstanceID());
}

void FaderUi::LevelLoadFailed(int /*levelNum*/) {
    _openedScene = OpenedScenes::None;
}
