/*
 * Builds the player and the screens' canvases for the UI tests, and gives those tests taps and
 * state checks to work with. Construction stops short of initialising, so that a test can add its
 * own layouts before calling InitializeScreens. Taps go through the input system and run the
 * frames they need before returning.
 */
#include "ScreensFixture.h"

#include "content/screens/ScreenParts.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "play/TouchSystemPlayableObject.h"
#include "program/ScreenTaps.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/canvases/StoragesCanvas.h"

namespace uitest {

namespace {

content::ScreensCanvases BuildScreens() {
    engine::Screen::SetResolution(540, 960, true);
    return content::BuildScreensCanvases();
}

}  // namespace

// The comma operator constructs the player before the canvases are built. This relies on run being
// declared before screens, since members are initialised in that order.
ScreensFixture::ScreensFixture() : screens((run.ConstructPlayer(), BuildScreens())) {}

void ScreensFixture::InitializeScreens() {
    screens.storagesCanvas.Initialize();
}

TestPopUp& ScreensFixture::AddPopUp(const std::string& name, Event<>& opening) {
    content::screens::LayoutFrame frame =
        content::screens::BuildLayoutFrame(screens.popUpLayouts.GetTransform(), name, name, {600.0f, 600.0f});
    return frame.root.AddComponent<TestPopUp>(&opening);
}

void ScreensFixture::Tap(const engine::GameObject& element) {
    TapAt(ScreenTaps::MiddleOf(element));
}

void ScreensFixture::TapAt(engine::Vector2 screenPoint) {
    engine::InputSystem::Require().ScriptTap(screenPoint);
    // One frame for the press and one for the release, so the tap has been handled on return.
    run.harness.RunFrames(2);
}

bool ScreensFixture::PopUpCanvasShown() const {
    return screens.popUpLayouts.GetCanvas()->Enabled();
}

bool ScreensFixture::PopUpBackgroundShown() const {
    // This flag changes when a show or hide is requested, not when the clip ends.
    return screens.popUpLayouts.GetBackground()->GetAnimator()->GetBool("Show");
}

bool ScreensFixture::TappingOn() const {
    return TouchSystemPlayableObject::TouchStateCurrent() == TouchSystemPlayableObject::TouchState::TappingOn;
}

}  // namespace uitest
