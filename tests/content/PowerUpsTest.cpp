#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"

#include "GameRun.h"
#include "HeardEvents.h"
#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "field/NormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/TouchSystemPlayableObject.h"
#include "ui/powerups/PanelPowerUpsElementsPistol.h"
#include "ui/powerups/PanelPowerUpsHelper.h"
#include "ui/powerups/PowerUpsButtonsAbstract.h"
#include "ui/store/StoreOffline.h"

namespace {

using contenttest::GameRun;
using contenttest::HeardEvents;
using State = TouchSystemPlayableObject::TouchState;
using ButtonState = PowerUpsButtonsAbstract::States;

// A new player on level 4, played as the program runs it: the level's goals pop-up has closed and the balls
// have settled. The player has the stock the test gives.
class PowerUps : public testing::Test {
protected:
    void SetUp() override {
        DirectLevelLaunch::Request(4);
        run.Start();
        run.RunSeconds(6.0);
        ASSERT_TRUE(GameRun::IsShown("Menu Power-Ups"));
        // The page that shows the level's new kinds is closed as a player closes it.
        if (GameRun::TapOkOnNewObjectsPage()) run.RunSeconds(1.0);
        // A new player's tutorial holds the field's taps; these tests play past it.
        if (TouchSystemPlayableObject::TouchStateCurrent() == State::Tutorial)
            TouchSystemPlayableObject::DeactivateStateTutorial();
        ASSERT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::TappingOn);
        heard.Listen(EventsHolderPanels::OnActivatePowerUp, "Activate");
        heard.Listen(EventsHolderPanels::OnLaunchPowerUp, "Launch");
        heard.Listen(EventsHolderPanels::OnDeactivatePowerUp, "Deactivate");
        heard.Listen(EventsHolderBlocker::OnActivateBlocker, "BlockerUp");
        heard.Listen(EventsHolderBlocker::OnDeactivateBlocker, "BlockerDown");
        heard.Listen(EventsHolderAudio::OnButton, "Sound");
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(onRemoved);
    }
    void TearDown() override { EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(onRemoved); }

    static PowerUpsButtonsAbstract& Button(const std::string& name) {
        return *GameRun::Object(name).GetComponent<PowerUpsButtonsAbstract>();
    }
    static std::string Badge(const std::string& button) {
        for (auto* label : GameRun::Object(button).GetComponentsInChildren<engine::UILabel>(true))
            if (label->GetGameObject().Name() == "Text" && label->GetGameObject().ActiveInHierarchy())
                return label->Text();
        return "";
    }
    static std::vector<engine::GameObject*> Balls() { return GameRun::FieldBalls(); }
    // The ball nearest the middle of the field's balls, so that others lie around it.
    static engine::GameObject& MiddleBall() {
        std::vector<engine::GameObject*> balls = Balls();
        engine::Vector2 sum{};
        for (auto* ball : balls) sum = sum + ball->GetTransform().Position().XY();
        const engine::Vector2 middle{sum.x / static_cast<float>(balls.size()),
                                     sum.y / static_cast<float>(balls.size())};
        return **std::min_element(balls.begin(), balls.end(), [&](auto* a, auto* b) {
            return engine::Vector2::Distance(a->GetTransform().Position().XY(), middle) <
                   engine::Vector2::Distance(b->GetTransform().Position().XY(), middle);
        });
    }
    void TapAt(const engine::GameObject& object) {
        engine::InputSystem::Require().ScriptTapAtWorld(object.GetTransform().Position().XY(),
                                                        *engine::Camera::Main());
        run.harness.RunFrames(2);
    }
    bool Removed(const engine::GameObject* object) const {
        return std::find(removed.begin(), removed.end(), object) != removed.end();
    }

    GameRun run;
    HeardEvents heard;
    std::vector<engine::GameObject*> removed;
    Delegate<void(engine::GameObject*, PrefabName)> onRemoved{
        [this](engine::GameObject* object, PrefabName) { removed.push_back(object); }};
};

TEST_F(PowerUps, ThePistolIsArmedThenLaunchedForOneFromTheStockAndItsBulletPopsTheTappedBall) {
    EventsHolderPlayerData::ChangePowerUpsPistolAmount(2);
    run.harness.RunFrames(1);
    EXPECT_EQ(Badge("Button Pistol"), "2");

    GameRun::Press("Button Pistol");
    run.harness.RunFrames(1);  // the dimming starts to show before the player aims
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::Pistol);
    EXPECT_EQ(Button("Button Pistol").State(), ButtonState::Active);
    EXPECT_EQ(Button("Button Rockets").State(), ButtonState::Off);
    EXPECT_EQ(Button("Button Fan").State(), ButtonState::Off);
    auto& helper = *GameRun::Object("Panel Power-Ups Helper").GetComponent<PanelPowerUpsHelper>();
    EXPECT_EQ(helper._name.Get()->Text(), "Pistol");
    EXPECT_TRUE(helper._animator.Get()->GetBool("Show"));
    EXPECT_EQ(AccessorPlayerData::Pistol(), 2) << "arming takes nothing";
    engine::GameObject& target = MiddleBall();
    auto* look = target.GetComponentInChildren<engine::SpriteRenderer>(true);
    const std::string layer = "UI";
    EXPECT_EQ(look->SortingLayerName(), layer) << "the field is lifted above the dimming";

    TapAt(target);
    EXPECT_EQ(heard.Count("Launch"), 1);
    EXPECT_EQ(AccessorPlayerData::Pistol(), 1);
    EXPECT_EQ(Badge("Button Pistol"), "1");
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::TappingOff);
    EXPECT_EQ(heard.Count("BlockerUp"), 1);
    EXPECT_FALSE(helper._animator.Get()->GetBool("Show"));

    const float targetOnScreen =
        engine::Camera::Main()->WorldToScreenPoint(target.GetTransform().Position()).x;
    run.RunSeconds(2.0);
    // The pistol on the far side shoots.
    EXPECT_EQ(PanelPowerUpsElementsPistol::CurrentFirePosition(),
              targetOnScreen < static_cast<float>(engine::Screen::Width()) / 2.0f
                  ? PanelPowerUpsElementsPistol::FirePosition::Right
                  : PanelPowerUpsElementsPistol::FirePosition::Left);
    EXPECT_TRUE(Removed(&target));
    // The popped ball's goal icons fly off and leave too; besides them, only the ball and the bullet went.
    const auto others = std::count_if(removed.begin(), removed.end(), [](const engine::GameObject* object) {
        return object->Name().rfind("GoalIcon", 0) != 0;
    });
    EXPECT_EQ(others, 2) << "the ball and the bullet";
    EXPECT_EQ(heard.Count("Deactivate"), 1);
    EXPECT_EQ(heard.Count("BlockerDown"), 1);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::TappingOn);
    for (const char* button : {"Button Pistol", "Button Rockets", "Button Fan"})
        EXPECT_EQ(Button(button).State(), ButtonState::Idle) << button;
    for (engine::GameObject* ball : Balls())
        EXPECT_NE(ball->GetComponentInChildren<engine::SpriteRenderer>(true)->SortingLayerName(), layer)
            << "the dimming has gone, the sprites are back";
}

TEST_F(PowerUps, PressingTheArmedButtonAgainDisarmsItFreeAndClearsTheCountedBlocks) {
    EventsHolderPlayerData::ChangePowerUpsRocketsAmount(1);
    GameRun::Press("Button Rockets");
    ASSERT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::Rockets);
    // Another armed-state press only sounds; an Off button stays Off.
    GameRun::Press("Button Fan");
    EXPECT_EQ(Button("Button Fan").State(), ButtonState::Off);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::Rockets);
    EXPECT_EQ(heard.Count("Sound"), 2);

    TouchSystemPlayableObject::Block(TouchSystemPlayableObject::Blocker::Menu, 1);
    TouchSystemPlayableObject::SetTouchStateCurrent(State::Rockets);
    GameRun::Press("Button Rockets");
    EXPECT_EQ(heard.Count("Deactivate"), 1);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::TappingOn);
    EXPECT_EQ(TouchSystemPlayableObject::CounterStatesTappingOff(), 0);
    EXPECT_EQ(AccessorPlayerData::Rocket(), 1);
    EXPECT_EQ(Button("Button Rockets").State(), ButtonState::Idle);
    EXPECT_EQ(Button("Button Fan").State(), ButtonState::Idle);
}

TEST_F(PowerUps, WithoutStockAPressOpensTheBuyPopUpAndABoughtPackArmsTheNextPress) {
    heard.Listen(EventsHolderPopUpLayouts::OnOpenLayoutBuyPowerUpsFan, "BuyFan");
    ASSERT_EQ(AccessorPlayerData::Fan(), 0);
    EXPECT_TRUE(GameRun::IsShown("Buy")) << "the badge shows the buy picture";
    GameRun::Press("Button Fan");
    EXPECT_EQ(heard.Count("BuyFan"), 1);
    EXPECT_EQ(Button("Button Fan").State(), ButtonState::Idle);
    EXPECT_EQ(heard.Count("Activate"), 0);

    EventsHolderPlayerData::ChangeCoinAmount(StoreOffline::PricePowerUpsFan);
    StoreOffline::BuyPowerUpsFan();
    EXPECT_EQ(Badge("Button Fan"), "3");
    // The buy pop-up goes (as closing it does), giving its tap block back.
    run.RunSeconds(1.0);
    GameRun::Object("PopUp Buy Power-Ups Fan").SetActive(false);
    run.RunSeconds(0.5);
    // Level 4 also opens its tutorial's icon page, which holds its own block until it is closed.
    GameRun::Object("Layout Tutorial With Icons").SetActive(false);
    run.RunSeconds(0.5);
    ASSERT_EQ(TouchSystemPlayableObject::CounterStatesTappingOff(), 0);
    ASSERT_FALSE(GameRun::IsShown("PopUp Buy Power-Ups Fan"));
    GameRun::Press("Button Fan");
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::Fan);
    EXPECT_EQ(Button("Button Fan").State(), ButtonState::Active);
}

TEST_F(PowerUps, PressesWhileTheFieldsTapsAreOffAreIgnoredSilently) {
    EventsHolderPlayerData::ChangePowerUpsPistolAmount(1);
    TouchSystemPlayableObject::ActivateStateTappingOff();
    GameRun::Press("Button Pistol");
    EXPECT_EQ(Button("Button Pistol").State(), ButtonState::Idle);
    EXPECT_EQ(heard.Count("Sound"), 0);
    EXPECT_EQ(heard.Count("Activate"), 0);
}

TEST_F(PowerUps, TheRocketsPopEveryFreeBallWithinTwoUnitsOfTheTargetAndScoreThem) {
    EventsHolderPlayerData::ChangePowerUpsRocketsAmount(1);
    GameRun::Press("Button Rockets");
    engine::GameObject& target = MiddleBall();
    std::vector<engine::GameObject*> near;
    std::vector<engine::GameObject*> far;
    for (engine::GameObject* ball : Balls()) {
        const float d = engine::Vector2::Distance(ball->GetTransform().Position().XY(),
                                                  target.GetTransform().Position().XY());
        if (d < 1.5f) near.push_back(ball);
        if (d > 3.0f) far.push_back(ball);
    }
    ASSERT_GE(near.size(), 2u);
    ASSERT_FALSE(far.empty());
    const int score = AccessorPlayerData::Score();

    TapAt(target);
    EXPECT_EQ(AccessorPlayerData::Rocket(), 0);
    run.RunSeconds(1.0);
    EXPECT_EQ(heard.Count("Deactivate"), 0) << "the rockets are still flying";
    run.RunSeconds(1.0);
    EXPECT_EQ(heard.Count("Deactivate"), 1);
    for (engine::GameObject* ball : near) EXPECT_TRUE(Removed(ball)) << ball->Name();
    for (engine::GameObject* ball : far) EXPECT_FALSE(Removed(ball)) << ball->Name();
    EXPECT_GT(AccessorPlayerData::Score(), score);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::TappingOn);
}

TEST_F(PowerUps, TheFanStandsTheColoursInBandsFromBlueOnTheLeftToRedAndLetsTheBodiesGo) {
    EventsHolderPlayerData::ChangePowerUpsFanAmount(1);
    GameRun::Press("Button Fan");
    std::vector<engine::GameObject*> balls = Balls();
    // The places as they stand when the bodies freeze, at the launch.
    std::vector<float> placesBefore;
    Delegate<void()> onLaunch([&] {
        for (auto* ball : balls) placesBefore.push_back(ball->GetTransform().Position().x);
        std::sort(placesBefore.begin(), placesBefore.end());
    });
    EventsHolderPanels::OnLaunchPowerUp.Subscribe(onLaunch);

    // The arrangement as it stands when the power-up ends, before the bodies move again.
    std::vector<std::pair<float, PrefabName>> atEnd;
    Delegate<void()> onEnd([&] {
        for (auto* ball : Balls())
            atEnd.emplace_back(ball->GetTransform().Position().x,
                               ball->GetComponent<NormalColoredBallObject>()->GetObjectId());
    });
    EventsHolderPanels::OnDeactivatePowerUp.Subscribe(onEnd);
    TapAt(MiddleBall());
    EXPECT_EQ(AccessorPlayerData::Fan(), 0);
    for (auto* ball : balls)
        EXPECT_EQ(ball->GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Kinematic);
    run.RunSeconds(1.5);
    EventsHolderPanels::OnDeactivatePowerUp.UnsubscribeAll(onEnd);
    EventsHolderPanels::OnLaunchPowerUp.UnsubscribeAll(onLaunch);

    ASSERT_EQ(atEnd.size(), balls.size());
    ASSERT_EQ(placesBefore.size(), balls.size());
    std::sort(atEnd.begin(), atEnd.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<float> placesAfter;
    for (const auto& [x, kind] : atEnd) placesAfter.push_back(x);
    for (size_t i = 0; i < placesAfter.size(); ++i) EXPECT_NEAR(placesAfter[i], placesBefore[i], 1e-3f);
    for (size_t i = 1; i < atEnd.size(); ++i)
        EXPECT_LE(static_cast<int>(atEnd[i - 1].second), static_cast<int>(atEnd[i].second)) << "at " << i;
    for (auto* ball : balls)
        EXPECT_EQ(ball->GetComponent<engine::Rigidbody2D>()->BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), State::TappingOn);
}

}  // namespace
