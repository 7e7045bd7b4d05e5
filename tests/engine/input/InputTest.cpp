/*
 * Feeds scripted pointer and touch events to the input system and reads them back through Input,
 * one frame at a time. Events wait until their frame or game time is due, and some tests change
 * the scene in between to show that world positions are converted on delivery. The touch cases
 * follow fingers through their phases and their effect on the left mouse button. The cursor case
 * needs no events and checks that its settings are kept without a window.
 */
#include <gtest/gtest.h>

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using engine::Input;
using engine::InputSystem;
using engine::InputTime;
using engine::PointerEvent;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// Frame by frame: pressed this frame, held, released this frame.
struct ButtonFrame {
    // On the frame of a press both `down` and `held` are true; on the frame of a release only `up`
    // is.
    bool down, held, up;
    bool operator==(const ButtonFrame&) const = default;
};

ButtonFrame LeftButton() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
}

// Reads the button after each frame, so entry 0 shows the first frame run.
std::vector<ButtonFrame> RecordFrames(support::HeadlessHarness& harness, int frames) {
    std::vector<ButtonFrame> seen;
    for (int i = 0; i < frames; ++i) {
        harness.RunFrames(1);
        seen.push_back(LeftButton());
    }
    return seen;
}

TEST(ScriptedInput, TapAtAFramePressesThenReleasesTheNextFrame) {
    support::HeadlessHarness harness;
    InputSystem& input = InputSystem::Require();
    input.ScriptTap({100.0f, 250.0f}, InputTime::AtFrame(3));
    std::vector<ButtonFrame> seen = RecordFrames(harness, 5);
    // Frame 3 is the third entry. The release follows in frame 4 by itself, because a tap scripts
    // both halves.
    EXPECT_EQ(seen, (std::vector<ButtonFrame>{{false, false, false},
                                              {false, false, false},
                                              {true, true, false},
                                              {false, false, true},
                                              {false, false, false}}));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{100.0f, 250.0f, 0.0f}));
    EXPECT_EQ(input.PendingScriptedEvents(), 0u);
}

TEST(ScriptedInput, PressAtGameSecondsAndHoldUntilReleased) {
    support::HeadlessHarness harness;
    InputSystem& input = InputSystem::Require();
    input.ScriptPress({5.0f, 5.0f}, InputTime::AtSeconds(0.1));  // frame 6 at 1/60 s per frame
    input.ScriptRelease({7.0f, 5.0f}, InputTime::AtSeconds(0.15));
    harness.RunFrames(5);
    EXPECT_FALSE(Input::GetMouseButton(0));
    harness.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    harness.RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0)) << "held between frames";
    // Nine frames have now run, and 9/60 s is the 0.15 s at which the release is due.
    harness.RunFrames(2);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition().x, 7.0f);
}

TEST(ScriptedInput, PressAndReleaseWithinOneFrameAreSeenOneFrameEach) {
    support::HeadlessHarness harness;
    InputSystem& input = InputSystem::Require();
    // With no time given, all three events are due in the first frame. The button changes at most
    // once per frame, so they spread over frames 1 to 3, and frame 4 shows the second press still
    // held.
    input.ScriptPress({1.0f, 1.0f});
    input.ScriptRelease({1.0f, 1.0f});
    input.ScriptPress({2.0f, 2.0f});
    std::vector<ButtonFrame> seen = RecordFrames(harness, 4);
    EXPECT_EQ(seen,
              (std::vector<ButtonFrame>{
                  {true, true, false}, {false, false, true}, {true, true, false}, {false, true, false}}))
        << "no press is lost between two frames";
}

TEST(ScriptedInput, WorldTapIsPlacedThroughTheConversionWhenDelivered) {
    support::HeadlessHarness harness;
    InputSystem& input = InputSystem::Require();
    float cameraX = 0.0f;
    // Captures cameraX by reference and runs only when the tap is delivered, so the variable must
    // live until then. With cameraX at 0.5 the point becomes (1 - 0.5) * 100 + 540 = 590 and 2 *
    // 100 + 960 = 1160; at the time of scripting x would have been 640.
    auto worldToScreen = [&](Vector2 world) {
        return Vector2{(world.x - cameraX) * 100.0f + 540.0f, world.y * 100.0f + 960.0f};
    };
    input.ScriptTapAtWorld({1.0f, 2.0f}, worldToScreen, InputTime::AtFrame(2));
    cameraX = 0.5f;  // the camera moves before the tap is due
    harness.RunFrames(2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{590.0f, 1160.0f, 0.0f}));
}

TEST(ScriptedInput, WorldTapThroughACameraUsesWhereTheCameraIsAtDelivery) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    InputSystem& input = InputSystem::Require();
    engine::GameObject& rig = engine::CreateGameObject("Camera");
    auto& camera = rig.AddComponent<engine::Camera>();
    input.ScriptTapAtWorld({1.0f, 2.0f}, camera, InputTime::AtFrame(2));
    rig.GetTransform().SetPosition({3.0f, 0.0f, -10.0f});
    harness.RunFrames(2);
    // The camera has not moved since the tap was delivered, so converting the point now gives the
    // position that the tap must have had.
    engine::Vector3 expected = camera.WorldToScreenPoint({1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), (engine::Vector3{expected.x, expected.y, 0.0f}));
    EXPECT_LT(expected.x, 540.0f) << "the point lies left of a camera that moved right";

    input.ScriptTapAtWorld({1.0f, 2.0f}, camera, InputTime::AtFrame(5));
    // Two frames have run, so the camera is gone well before the tap falls due in frame 5. The tap
    // is then dropped with a log line, and no press appears.
    engine::DestroyImmediate(rig);
    harness.RunFrames(3);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(log.Contains("camera of a scripted tap is gone"));
}

TEST(Touches, FirstFingerWorksTheLeftButtonAndOthersOnlyWithMultiTouch) {
    support::HeadlessHarness harness;
    InputSystem& input = InputSystem::Require();
    input.Script({PointerEvent::Type::TouchDown, 0, {10.0f, 10.0f}});
    input.Script({PointerEvent::Type::TouchDown, 1, {50.0f, 50.0f}});
    harness.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes a position in the current list, not a finger id; the id is a field of the
    // touch.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition().x, 10.0f) << "the cursor follows the first finger only";

    input.Script({PointerEvent::Type::TouchMove, 0, {12.0f, 10.0f}});
    input.Script({PointerEvent::Type::TouchUp, 1, {50.0f, 50.0f}});
    harness.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the last frame: 12 - 10 = 2.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{2.0f, 0.0f}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "a second finger lifting is not the first pointer's release";
    // A lifted finger stays listed as Ended for one frame. This further frame removes it, and
    // index 1 is then out of range.
    harness.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);

    Input::SetMultiTouchEnabled(false);
    // Finger 0 is still down, so this one counts as a second finger.
    input.Script({PointerEvent::Type::TouchDown, 2, {80.0f, 80.0f}});
    harness.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 1) << "with multi-touch off a second finger is ignored";
    input.Script({PointerEvent::Type::TouchUp, 0, {12.0f, 10.0f}});
    // Finger 2 was never taken in, so its lifting must not disturb the release of finger 0.
    input.Script({PointerEvent::Type::TouchUp, 2, {80.0f, 80.0f}});
    harness.RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    harness.RunFrames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Touches, FingerThatTapsWithinOneFrameIsStillSeenToBegin) {
    support::HeadlessHarness harness;
    InputSystem& input = InputSystem::Require();
    input.Script({PointerEvent::Type::TouchDown, 0, {10.0f, 10.0f}});
    input.Script({PointerEvent::Type::TouchUp, 0, {10.0f, 10.0f}});
    // Both events are due at once, but the lift is held back a frame. Otherwise code that polls
    // once per frame would miss the Began phase and the press.
    harness.RunFrames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    harness.RunFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(Cursor, ImageIsKeptWithoutAWindow) {
    support::HeadlessHarness harness;
    EXPECT_EQ(engine::Cursor::Current().texture, nullptr);
    // A null texture is accepted, and the hot spot and mode given with it are still stored.
    engine::Cursor::SetCursor(nullptr, {3.0f, 4.0f}, engine::CursorMode::ForceSoftware);
    harness.RunFrames(1);
    EXPECT_EQ(engine::Cursor::Current().hotSpot, (Vector2{3.0f, 4.0f}));
    EXPECT_EQ(engine::Cursor::Current().mode, engine::CursorMode::ForceSoftware);
}

}  // namespace
