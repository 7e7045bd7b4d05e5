/*
 * Feeds hand-made SDL events to the engine and checks what game code then sees as mouse, touch,
 * pause, quit and cursor state. Events go into SDL's own queue, and a frame run by the harness
 * turns them into engine state, so each check on input or window state follows a RunFrames call.
 * The fixture starts SDL video before a test body and stops it afterwards.
 */
#include <SDL.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::Input;

namespace {

// Keeps each pause callback in order, so a test can see repeated or missing calls as well as the
// final state.
class PauseLog : public engine::Component {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// SDL's video with the dummy driver: no display needed, events pushed by hand.
class SdlInput : public ::testing::Test {
protected:
    void SetUp() override {
        // This has to precede the init call, because SDL picks its video driver when the subsystem
        // starts; the 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    // SDL copies the event into its queue, so the address of this local is enough. SDL_PushEvent
    // returns 1 only when the event was queued; 0 means a filter dropped it.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static SDL_Event MouseButton(uint32_t type, int x, int y, uint32_t which = 0) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        return event;
    }
    static SDL_Event Window(uint8_t what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }
};

TEST_F(SdlInput, MouseAndFingersBecomePointersCountedFromTheBottom) {
    support::HeadlessHarness harness;
    engine::InputSystem::Require();
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    harness.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{10.0f, 1899.0f, 0.0f}))
        << "1920 rows, row 20 from the top";

    // Release and new touch arrive in one frame. Button 0 would be both released and pressed if
    // they were merged, so the touch shows up one frame later.
    Push(MouseButton(SDL_MOUSEBUTTONUP, 10, 20));
    Push(MouseButton(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window: 0.5 of 1080 columns is 540, and 0.25
    // of 1920 rows is row 480 from the top, which becomes 1920 - 1 - 480 = 1439.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);
    harness.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0)) << "SDL's mouse copy of a touch is not a second press";
    EXPECT_EQ(Input::TouchCount(), 0) << "the first finger waits until the mouse release has had its frame";
    harness.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "fingers get small ids";
    EXPECT_EQ(Input::GetTouch(0).position, (engine::Vector2{540.0f, 1439.0f}));
}

TEST_F(SdlInput, WindowStateAndCloseReachTheApplication) {
    support::HeadlessHarness harness;
    engine::InputSystem::Require();
    // Held by reference, since the callbacks append to the component itself and a copy would stay
    // empty.
    auto& log = engine::CreateGameObject("Listener").AddComponent<PauseLog>();
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    harness.RunFrames(1);
    EXPECT_TRUE(harness.Runtime().ApplicationPaused());
    // Regaining focus does not end the pause while the window is minimised; both conditions must
    // clear first.
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    harness.RunFrames(1);
    EXPECT_TRUE(harness.Runtime().ApplicationPaused()) << "still minimised";
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    harness.RunFrames(1);
    EXPECT_FALSE(harness.Runtime().ApplicationPaused());
    // Three frames with window events give two callbacks, because only a change of the paused
    // state is reported.
    EXPECT_EQ(log.pauses, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    harness.RunFrames(1);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(SdlInput, CursorPictureGoesToSdlOrSaysWhyNot) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    auto picture = std::make_shared<engine::Texture>(8, 8);
    picture->Fill({1.0f, 0.0f, 0.0f, 0.5f});
    engine::Cursor::SetCursor(picture, {2.0f, 3.0f}, engine::CursorMode::Auto);
    EXPECT_EQ(engine::Cursor::Current().texture, picture) << "kept whatever SDL does with it";
    harness.RunFrames(1);  // the input system meets SDL here and shows what it was given before
    // The dummy video driver has no cursors; a real one takes the picture silently.
    EXPECT_EQ(log.Contains("Cursor: SDL cannot show the picture"), SDL_GetCursor() == SDL_GetDefaultCursor());
    // A null picture brings back SDL's default cursor at once, without another frame.
    engine::Cursor::SetCursor(nullptr, {}, engine::CursorMode::Auto);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

}  // namespace
