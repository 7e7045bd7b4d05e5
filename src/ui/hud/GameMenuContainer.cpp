/*
 * Answers the home button and asks for the leave pop-up. A press passes the guards, shows the
 * background and exit menu, plays its clip and turns taps off; a release plays its own clip and
 * leaves the menu and the taps as they are.
 */
#include "ui/hud/GameMenuContainer.h"

#include <stdexcept>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/scene/GameObject.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/TutorialManager.h"

void GameMenuContainer::PressedOnButtonExitLevelButton() {
    using Touch = TouchSystemPlayableObject;
    const Touch::TouchState state = Touch::TouchStateCurrent();
    // Not during a tutorial: leaving and coming back would find it half done.
    if (AccessorPlayerData::MovesRemain() <= 0 || state == Touch::TouchState::TappingOff ||
        state == Touch::TouchState::Tutorial || TutorialManager::TutorialState() != TutorialStateType::None)
        return;
    engine::GameObject* background = _background.Get();
    engine::GameObject* exitMenu = _exitMenuObject.Get();
    engine::Animation* anim = _anim.Get();
    // The parts are checked together before the first is switched on, so a missing one throws with
    // the screen unchanged and taps still on.
    if (background == nullptr || exitMenu == nullptr || anim == nullptr)
        throw std::logic_error("The exit button \"" + GetGameObject().Name() + "\" misses a part");
    background->SetActive(true);
    exitMenu->SetActive(true);
    anim->Play(PressClip);
    // Last, once the menu is up; with taps off, a further press stops at the state test above.
    Touch::ActivateStateTappingOff();
}

void GameMenuContainer::ReleasedOnButtonExitLevelButton() {
    if (AccessorPlayerData::MovesRemain() <= 0) return;
    // Unlike the press, a release without an animation is passed over quietly.
    if (engine::Animation* anim = _anim.Get()) anim->Play(ReleaseClip);
}

void GameMenuContainer::Leave() {
    EventsHolderPopUpLayouts::OpenLayoutLeave();
}
