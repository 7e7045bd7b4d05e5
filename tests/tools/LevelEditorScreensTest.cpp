/*
 * Checks the level editor's small components one at a time in a headless run: the button that
 * opens the editor, the click transmitter, the pointer with its sprite table, and the rectangle
 * tool. Each test creates its own objects, adds the component in question and, where start-up code
 * matters, runs frames or toggles the object's activity before it looks at the result. Refused
 * calls are checked together with the state they must leave behind.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/settings/AccessorGameSessionSettings.h"
#include "engine/input/Cursor.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "support/HeadlessHarness.h"
#include "tools/BtnOpenEditor.h"
#include "tools/LevelEditorClickTransmitter.h"
#include "tools/LevelEditorLinkHolder.h"
#include "tools/LevelEditorPointerCtrl.h"
#include "tools/LevelEditorPointerSprites.h"
#include "tools/LevelEditorRectTransformTool.h"

namespace {

struct LevelEditorScreens : testing::Test {
    // The process state is static and outlives the test, so a switch to Editor would otherwise
    // leak into the next one. The destructor also runs after a failed assertion.
    ~LevelEditorScreens() override { AccessorGameSessionSettings::SetGameProcessState(GameProcessState::Game); }
    support::HeadlessHarness harness;
};

TEST_F(LevelEditorScreens, TheEditorButtonShowsOnlyInTheEditorStateAndThenStaysOnTop) {
    engine::GameObject& parent = engine::CreateGameObject("Menu");
    engine::GameObject& button = engine::CreateGameObject("Editor Button", &parent.GetTransform());
    engine::CreateGameObject("After", &parent.GetTransform());
    auto& open = button.AddComponent<BtnOpenEditor>();
    harness.RunFrames(2);
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_FALSE(open.IsActive());
    // Outside the Editor state the button hides itself and leaves the order of its siblings alone:
    // 0 is the place it was created in.
    EXPECT_EQ(button.GetTransform().GetSiblingIndex(), 0);

    AccessorGameSessionSettings::SetGameProcessState(GameProcessState::Editor);
    engine::GameObject& shown = engine::CreateGameObject("Editor Button 2", &parent.GetTransform());
    engine::CreateGameObject("Child", &shown.GetTransform());
    // Starts from index 0 so that a move can be seen. The button has one child of its own, and
    // that count, not the parent's three children, gives the expected 1.
    shown.GetTransform().SetSiblingIndex(0);
    auto& openShown = shown.AddComponent<BtnOpenEditor>();
    harness.RunFrames(2);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_TRUE(openShown.IsActive());
    EXPECT_EQ(shown.GetTransform().GetSiblingIndex(), 1);  // its own child count
}

TEST_F(LevelEditorScreens, PressedThenReleasedRestoresTheScaleExactly) {
    engine::GameObject& object = engine::CreateGameObject("Button");
    object.GetTransform().SetLocalScale({0.3f, 1.7f, 1.0f});
    auto& open = object.AddComponent<BtnOpenEditor>();
    open.Pressed(object);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 0.3f * 0.85f);
    EXPECT_THROW(open.Released(object), std::exception);  // this run has no scene "Editor"
    // Compared exactly, not with EXPECT_FLOAT_EQ: dividing 0.3 * 0.85 by 0.85 may miss 0.3 in the
    // last bit, and such errors would add up over many presses. Checking after the throw also
    // shows that the scale is back before the scene load fails.
    EXPECT_EQ(object.GetTransform().LocalScale().x, 0.3f);
    EXPECT_EQ(object.GetTransform().LocalScale().y, 1.7f);
}

TEST_F(LevelEditorScreens, AClickTransmitterIsReadyWhileEnabledAndRunsItsStoredActionOnReadiness) {
    engine::GameObject& object = engine::CreateGameObject("Handle");
    auto& transmitter = object.AddComponent<LevelEditorClickTransmitter>();
    harness.RunFrames(1);
    EXPECT_TRUE(transmitter.ReadyToUse());
    EXPECT_EQ(transmitter.OnPointerClickInvokerName(),
              "OnPointerClickInvokerName" + std::to_string(transmitter.GetInstanceID()));
    int calls = 0;
    transmitter.CallWhenReadyToUse([&calls] { ++calls; });
    // Storing an action on a transmitter that is already ready does not run it; it waits for the
    // next time the component is enabled.
    EXPECT_EQ(calls, 0);
    object.SetActive(false);
    EXPECT_FALSE(transmitter.ReadyToUse());
    object.SetActive(true);
    EXPECT_EQ(calls, 1);
    // The action stays stored after its first run, so a direct call runs it again.
    transmitter.ReadyToUseCall();
    EXPECT_EQ(calls, 2);
}

TEST_F(LevelEditorScreens, TheCursorShowsThePictureOfTheStateAndRefusesUnknownOrDoubleStates) {
    auto sprites = std::make_shared<LevelEditorPointerSprites>();
    auto idle = std::make_shared<engine::Texture>(4, 4);
    auto move = std::make_shared<engine::Texture>(4, 4);
    sprites->_spriteData = {{idle, LevelEditorPointerState::Idle}, {move, LevelEditorPointerState::Move}};
    // Called by hand because the sprites are made outside any scene; it builds the lookup table
    // from the list.
    sprites->OnEnable();
    engine::CreateGameObject("Links").AddComponent<LevelEditorLinkHolder>()._lePointerSprites = sprites;
    auto& pointer = engine::CreateGameObject("Pointer").AddComponent<LevelEditorPointerCtrl>();
    harness.RunFrames(1);
    EXPECT_EQ(engine::Cursor::Current().texture, idle);
    pointer.ChangePointerSprite(LevelEditorPointerState::Move);
    EXPECT_EQ(engine::Cursor::Current().texture, move);
    // ResizeHorizontal has no entry. The lookup throws before the cursor is touched, so the Move
    // picture stays.
    EXPECT_THROW(pointer.ChangePointerSprite(LevelEditorPointerState::ResizeHorizontal), std::out_of_range);
    EXPECT_EQ(engine::Cursor::Current().texture, move);

    // The second Idle entry carries another picture, so a table in which the later entry won would
    // show up in the last check.
    sprites->_spriteData.push_back({move, LevelEditorPointerState::Idle});
    EXPECT_THROW(sprites->OnEnable(), std::invalid_argument);
    EXPECT_EQ(sprites->DictionarySpriteDataPointerState().at(LevelEditorPointerState::Idle), idle);
}

}  // namespace

namespace {

TEST_F(LevelEditorScreens, TheRectangleToolGathersItsHandlesImagesAndTransmitters) {
    engine::GameObject& handle = engine::CreateGameObject("Handle");
    auto& image = handle.AddComponent<engine::Image>();
    auto& transmitter = handle.AddComponent<LevelEditorClickTransmitter>();
    engine::GameObject& toolObject = engine::CreateGameObject("Tool");
    // Inactive while the array is filled: the handles' parts are gathered on activation, which has
    // to find the entries in place.
    toolObject.SetActive(false);
    auto& tool = toolObject.AddComponent<LevelEditorRectTransformTool>();
    // The second entry has no handle object; gathering passes over it and leaves its image null.
    tool._imageRectCtrlArray = {{&handle, ImageCtrlRole::Top, {}, {}}, {{}, ImageCtrlRole::Midd, {}, {}}};
    toolObject.SetActive(true);
    EXPECT_EQ(tool._imageRectCtrlArray[0].Image.Get(), &image);
    EXPECT_EQ(tool._imageRectCtrlArray[0].ILeClickTransmitter.Get(), &transmitter);
    EXPECT_EQ(tool._imageRectCtrlArray[1].Image.Get(), nullptr);
    tool.GetImgetPointerIsOver(tool._imageRectCtrlArray);  // diagnostics only
}

}  // namespace
