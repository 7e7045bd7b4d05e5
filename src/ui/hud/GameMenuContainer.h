#pragma once

#include "core/singleton/Singleton.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

// The home button at the top of the game view and the exit menu it opens while the button is held.
class GameMenuContainer : public Singleton<GameMenuContainer> {
public:
    static constexpr const char* PressClip = "Press_HomeExitButton";
    static constexpr const char* ReleaseClip = "Release_HomeExitButton";

    GameMenuContainer() = default;
    GameMenuContainer(const GameMenuContainer&) = default;

    void OnEnable() override { _checkAnimationState = false; }

    // Ignored without moves or while taps are off; otherwise the exit menu shows and taps go off.
    void PressedOnButtonExitLevelButton();
    // While moves remain.
    void ReleasedOnButtonExitLevelButton();
    void Leave();

    engine::GameObject* BtnHome() const { return _btnHome.Get(); }
    engine::GameObject* ExitMenuObject() const { return _exitMenuObject.Get(); }
    bool CheckAnimationState() const { return _checkAnimationState; }

    // Editor-set.
    engine::Ref<engine::GameObject> _btnHome;
    engine::Ref<engine::GameObject> _exitMenuObject;
    engine::Ref<engine::GameObject> _background;
    engine::Ref<engine::Animation> _anim;

private:
    bool _checkAnimationState = false;
};
