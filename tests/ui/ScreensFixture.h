#pragma once

#include <string>

#include <gtest/gtest.h>

#include "app/ProgressRun.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "core/events/Event.h"
#include "engine/scene/GameObject.h"
#include "ui/layouts/PopUpLayoutAbstract.h"

namespace uitest {

// A pop-up that opens on an event the test picks.
class TestPopUp : public PopUpLayoutAbstract {
public:
    TestPopUp() = default;
    explicit TestPopUp(Event<>* opening) : _opening(opening) {}

    void SubscribeToEvents() override {
        PopUpLayoutAbstract::SubscribeToEvents();
        if (_opening != nullptr) OpenLayoutOn(*_opening);
    }

private:
    Event<>* _opening = nullptr;
};

// A run with the progress side wired, a constructed new player (5 lives), a 540 x 960 screen and the screens'
// canvases as the scene "Main" holds them; the screens are initialised by InitializeScreens, after the test
// has built what it wants under them.
class ScreensFixture : public testing::Test {
protected:
    ScreensFixture();

    void InitializeScreens();
    // A pop-up on the pop-up canvas, built like the game's (window, title, show/hide clips).
    TestPopUp& AddPopUp(const std::string& name, Event<>& opening);
    // Long enough for any show or hide clip to end.
    void RunAnimations() { run.harness.RunSeconds(0.5); }
    // A real tap (press, then release a frame later) at the middle of the element.
    void Tap(const engine::GameObject& element);
    // A real tap at a screen point (pixels from the lower-left corner).
    void TapAt(engine::Vector2 screenPoint);

    bool IsOpen(const engine::Component& layout) const { return layout.GetGameObject().ActiveInHierarchy(); }
    bool PopUpCanvasShown() const;
    bool PopUpBackgroundShown() const;
    bool TappingOn() const;

    apptest::ProgressRun run;
    content::ScreensCanvases screens;
};

}  // namespace uitest
