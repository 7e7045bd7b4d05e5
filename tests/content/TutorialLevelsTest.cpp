/*
 * Plays the tutorial levels from a direct launch with scripted taps, and checks page texts,
 * tutorial and touch states, moves and lifted balls. The helpers at the top take snapshots of the
 * active balls from the object registry, where the tag "Tutorial" marks a lifted one. The fixture
 * requests its level before starting the run and hands over to the test once the first page is
 * open. From there a test alternates between a tap and a bounded wait for the layout to close or
 * reopen. The tutorial and touch states are static, so one test plants leftovers in them before
 * start-up, and the last test leaves and replays a level within one run.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "HeardEvents.h"
#include "MainMenuFixture.h"
#include "app/holders/TutorialDescriptionScriptableObject.h"
#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderTutorial.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "field/IBooster.h"
#include "field/INormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/TouchSystemPlayableObject.h"
#include "program/AutoPlayer.h"
#include "program/ScreenTaps.h"
#include "ui/TutorialManager.h"

namespace {

using contenttest::GameRun;
using Touch = TouchSystemPlayableObject;
using State = Touch::TouchState;

// A snapshot of one ball. The pointer does not own the object, and the tag is read when the list
// is built, so take a new list after time has run instead of keeping an old one.
struct Ball {
    engine::GameObject* object;
    PrefabName kind;
    bool tutorial;
};

// The active plain balls in registry order.
std::vector<Ball> Balls() {
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // The count and the lookups below must use the same type and the same active flag, because
    // position i is only meaningful within that selection: a count of 3 gives positions 0 to 2. No
    // time runs in between, so the selection cannot shift.
    const int count = registry.GetObjectsAmountOfTypeByActiveState(typeid(INormalColoredBallObject), true);
    std::vector<Ball> balls;
    for (int i = 0; i < count; ++i) {
        PoolManagerDataContainer& record = registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(
            typeid(INormalColoredBallObject), i, true);
        engine::GameObject* object = record.GameObject();
        balls.push_back({object, record.ObjectId(), object->CompareTag("Tutorial")});
    }
    return balls;
}

// Duplicates are kept, so the size is the number of lifted balls: three lifted reds give three
// equal entries. With nothing lifted the list is empty.
std::vector<PrefabName> TutorialKinds() {
    std::vector<PrefabName> kinds;
    for (const Ball& ball : Balls()) {
        if (ball.tutorial) kinds.push_back(ball.kind);
    }
    return kinds;
}

// A tutorial level launched directly, run until its tutorial has opened the first time.
template <int Level>
class TutorialLevel : public testing::Test {
protected:
    // The listeners go in before Start, so events raised during start-up are recorded too. The
    // level request must also come before Start. If the layout never shows within six seconds, the
    // fatal check keeps the test body from running.
    void SetUp() override {
        heard.Listen(EventsHolderTutorial::OnEnableButtonSetting, "EnableButtonSetting");
        heard.Listen(EventsHolderTutorial::OnDisableButtonSetting, "DisableButtonSetting");
        DirectLevelLaunch::Request(Level);
        run.Start();
        ASSERT_TRUE(RunUntil([] { return GameRun::IsShown("Layout Tutorial"); }, 6.0));
        run.RunSeconds(0.5);
    }

    // Checks first and runs afterwards, so a condition that already holds costs no time. A limit
    // of 2.0 gives about twenty steps of 0.1, and the closing check still counts a condition met
    // by the last step.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0.0; waited < seconds; waited += 0.1) {
            if (condition()) return true;
            run.RunSeconds(0.1);
        }
        return condition();
    }

    // Aims at the ball's x and y through the main camera. The tap is only scripted here; the 0.1
    // seconds that follow let the game take it in, so callers can check its effect directly.
    void Tap(const engine::GameObject& ball) {
        const engine::Vector3 at = ball.GetTransform().Position();
        engine::InputSystem::Require().ScriptTapAtWorld({at.x, at.y}, *engine::Camera::Main());
        run.RunSeconds(0.1);
    }

    // The first active ball of the kind, lifted for the tutorial or not.
    static engine::GameObject* First(PrefabName kind, bool tutorial) {
        // Registry order decides which ball is found when several match. The result is nullptr
        // when none does.
        for (const Ball& ball : Balls()) {
            if (ball.kind == kind && ball.tutorial == tutorial) return ball.object;
        }
        return nullptr;
    }

    // A real tap at the middle of a screen element.
    void TapScreen(const std::string& name) {
        engine::InputSystem::Require().ScriptTap(contenttest::MainMenuFixture::Middle(name));
        run.RunSeconds(0.1);
    }

    // Searches all active objects, not just the plain coloured balls that Balls() lists, which is
    // why it can find a chest. Gives nullptr when there is no such object on the scene.
    static engine::GameObject* FirstOfKind(PrefabName kind) {
        for (const auto& entry : ObjectsStorage::RequireRegistry().ActiveObjects()) {
            if (entry->IsActiveOnScene() && entry->DataContainer().ObjectId() == kind)
                return entry->PlayableGameObject();
        }
        return nullptr;
    }

    static std::string PageText() {
        return GameRun::Object("Tutorial Panel").GetComponentInChildren<engine::UILabel>(true)->Text();
    }

    // Static, so that it can be passed to RunUntil as a plain function and called from lambdas
    // that capture nothing.
    static bool LayoutOpen() { return GameRun::IsShown("Layout Tutorial"); }

    GameRun run;
    contenttest::HeardEvents heard;
    // Default-built, it supplies the expected page texts, so the tests name a page by its field
    // and do not repeat the wording.
    TutorialDescriptionScriptableObject pages;
};

using TutorialLevelOne = TutorialLevel<1>;
using TutorialLevelTwo = TutorialLevel<2>;

// Follows the state from StepOne through StepTwo and End to None. The first two pages each end
// with a tap on a lifted ball that costs a move, the third with a tap on its close area.
TEST_F(TutorialLevelOne, StepsThroughItsThreePagesOnTutorialTaps) {
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::StepOne);
    EXPECT_EQ(Touch::TouchStateCurrent(), State::Tutorial);
    // The whole list is compared, so this also shows that the settings button has not been enabled
    // yet. That event is expected just once by the end of the test.
    EXPECT_EQ(heard.names, std::vector<std::string>{"DisableButtonSetting"});
    EXPECT_EQ(PageText(), pages.FirstLevelPage1);
    // Comparing with a list of three reds checks the number and the kind together.
    EXPECT_EQ(TutorialKinds(), std::vector<PrefabName>(3, PrefabName::BallRed));

    // Read before the first tap, as both later checks count from it: starting with 20 moves, the
    // first tap must leave 19 and the second 18.
    const int moves = AccessorPlayerData::MovesRemain();
    Tap(*First(PrefabName::BallRed, true));
    ASSERT_TRUE(RunUntil([] { return !LayoutOpen(); }, 2.0));
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves - 1);
    // The tap was made in the first step: the field stays closed until the layout reopens.
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::StepOne);
    EXPECT_EQ(Touch::TouchStateCurrent(), State::Tutorial);
    EXPECT_TRUE(TutorialKinds().empty());

    // Fifteen seconds is only the upper limit; the wait ends as soon as the layout is back.
    ASSERT_TRUE(RunUntil(LayoutOpen, 15.0));
    run.RunSeconds(0.5);
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::StepTwo);
    EXPECT_EQ(PageText(), pages.FirstLevelPage2);
    // The page promises a booster for four or more: the lifted group is big enough to make one.
    const std::vector<PrefabName> lifted = TutorialKinds();
    EXPECT_GE(lifted.size(), 4u);
    // If the oranges number as many as the whole group, no other kind is lifted. The cast matches
    // the signed type that std::count returns.
    EXPECT_EQ(std::count(lifted.begin(), lifted.end(), PrefabName::BallOrange),
              static_cast<std::ptrdiff_t>(lifted.size()));

    Tap(*First(PrefabName::BallOrange, true));
    // Unlike after the first tap, the field is open again straight away, although the last page is
    // still to come.
    EXPECT_EQ(Touch::TouchStateCurrent(), State::TappingOn);
    ASSERT_TRUE(RunUntil([] { return !LayoutOpen(); }, 2.0));
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves - 2);
    ASSERT_TRUE(RunUntil(
        [] {
            return ObjectsStorage::RequireRegistry().GetObjectsAmountOfTypeByActiveState(typeid(IBooster),
                                                                                         true) >= 1;
        },
        2.0));
    // Between the pages the power-ups and the way out stay shut: the last page would open over them.
    TapScreen("Button Pistol");
    TapScreen("Button Home");
    EXPECT_FALSE(GameRun::IsShown("PopUp Buy Power-Ups Pistole"));
    EXPECT_FALSE(GameRun::IsShown("Exit Menu"));
    EXPECT_FALSE(GameRun::IsShown("PopUp Leave"));

    ASSERT_TRUE(RunUntil(LayoutOpen, 15.0));
    run.RunSeconds(0.5);
    // End already holds while the last page is showing. None follows only when that page is
    // closed.
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::End);
    EXPECT_EQ(PageText(), pages.FirstLevelPage3);
    EXPECT_TRUE(GameRun::IsShown("Tap To Continue"));
    engine::GameObject* chest = FirstOfKind(PrefabName::Chest);
    // Fatal, because the chest is dereferenced next.
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->GetComponentInChildren<engine::SpriteRenderer>()->SortingLayerName(), std::string("UI"))
        << "the page's chest is lifted";

    TapScreen("Button Tutorial Close");
    ASSERT_TRUE(RunUntil([] { return !LayoutOpen(); }, 2.0));
    EXPECT_FALSE(GameRun::Object("Button Tutorial Close").ActiveSelf()) << "the close area is used once";
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::None);
    EXPECT_EQ(Touch::TouchStateCurrent(), State::TappingOn);
    EXPECT_EQ(heard.Count("EnableButtonSetting"), 1);
}

// A tutorial and a tap block left behind by an earlier level (left in mid-tutorial, say) do not carry over:
// the level starts its tutorial from the first page and its lifted ball answers.
TEST(TutorialLevelStart, BeginsFromTheFirstPageWhateverTheLastLevelLeftBehind) {
    // The fixture is not used here, because its SetUp would start the game before the leftovers
    // below could be planted.
    GameRun run;
    TutorialManager::SetTutorialState(TutorialStateType::StepTwo);
    Touch::Block(Touch::Blocker::Menu, 1);
    DirectLevelLaunch::Request(1);
    run.Start();
    for (double waited = 0.0; waited < 6.0 && !GameRun::IsShown("Layout Tutorial"); waited += 0.1)
        run.RunSeconds(0.1);
    ASSERT_TRUE(GameRun::IsShown("Layout Tutorial"));
    run.RunSeconds(0.5);
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::StepOne);
    EXPECT_EQ(GameRun::Object("Tutorial Panel").GetComponentInChildren<engine::UILabel>(true)->Text(),
              TutorialDescriptionScriptableObject().FirstLevelPage1);
    EXPECT_EQ(Touch::TouchStateCurrent(), State::Tutorial);

    const int moves = AccessorPlayerData::MovesRemain();
    // Taps just the first lifted ball, in the way the fixture's Tap does. If no ball were lifted,
    // nothing would be tapped and the move count below would fail the test.
    for (const Ball& ball : Balls()) {
        if (!ball.tutorial) continue;
        const engine::Vector3 at = ball.object->GetTransform().Position();
        engine::InputSystem::Require().ScriptTapAtWorld({at.x, at.y}, *engine::Camera::Main());
        run.RunSeconds(0.1);
        break;
    }
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves - 1);
}

// The tapped ball is active but not lifted. After a full second, moves, number of balls, page and
// both states must be as before, so an effect that comes late is caught as well.
TEST_F(TutorialLevelOne, ATapBesideTheLiftedBallsDoesNothing) {
    const int moves = AccessorPlayerData::MovesRemain();
    engine::GameObject* blue = First(PrefabName::BallBlue, false);
    ASSERT_NE(blue, nullptr);
    const size_t balls = Balls().size();
    Tap(*blue);
    run.RunSeconds(1.0);
    EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves);
    EXPECT_EQ(Balls().size(), balls);
    EXPECT_TRUE(LayoutOpen());
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::StepOne);
    EXPECT_EQ(Touch::TouchStateCurrent(), State::Tutorial);
}

// This level has two pages, so End is reached on the second one, where level one reaches it on the
// third.
TEST_F(TutorialLevelTwo, PointsAtTheBoosterThatItsFirstPopMade) {
    EXPECT_EQ(PageText(), pages.SecondLevelPage1);
    EXPECT_EQ(TutorialKinds(), std::vector<PrefabName>(4, PrefabName::BallBlue));
    Tap(*First(PrefabName::BallBlue, true));
    ASSERT_TRUE(RunUntil([] { return !LayoutOpen(); }, 2.0));

    ASSERT_TRUE(RunUntil(LayoutOpen, 15.0));
    EXPECT_EQ(TutorialManager::TutorialState(), TutorialStateType::End);
    EXPECT_EQ(PageText(), pages.SecondLevelPage2);
    run.RunSeconds(0.7);
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // Fatal, because position 0 in the lookup below exists only if at least one booster is active.
    ASSERT_GE(registry.GetObjectsAmountOfTypeByActiveState(typeid(IBooster), true), 1);
    const engine::GameObject& booster =
        *registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(typeid(IBooster), 0, true)
             .GameObject();
    EXPECT_TRUE(booster.CompareTag("Tutorial"));
    // The hand went to the booster when the page opened; the booster may have settled a little since.
    const engine::Vector3 hand = GameRun::Object("Tutorial Hand").GetTransform().Position();
    // With the booster at x = 1.0, a hand between 0.5 and 1.5 passes.
    EXPECT_NEAR(hand.x, booster.GetTransform().Position().x, 0.5f);
    EXPECT_NEAR(hand.y, booster.GetTransform().Position().y, 0.5f);
}

}  // namespace

namespace {

// The same polling as in the fixture, for a test that builds its own run.
bool RunUntil(GameRun& run, const std::function<bool()>& condition, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += 0.1) {
        if (condition()) return true;
        run.RunSeconds(0.1);
    }
    return condition();
}

// The text also serves as the page's identity below: a page counts as new when its text is not yet
// in the list.
std::string TutorialPage() {
    return GameRun::Object("Tutorial Panel").GetComponentInChildren<engine::UILabel>(true)->Text();
}

}  // namespace

// On every page of the tutorials of levels 1 to 3, taps on the home and settings buttons are refused: no
// leave pop-up, no menu, the page stays and no move goes. Once the tutorial is over the level can be left,
// and played again from the retry pop-up it starts its tutorial from the first page.
TEST(TutorialLeaveAndReplay, EveryPageRefusesLeavingAndTheReplayedLevelStartsAtTheFirstPage) {
    // Each pass builds its own run, which is destroyed before the next level starts. A failed
    // fatal check ends the whole test, so the levels after it are not played.
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        GameRun run(contenttest::ReturningPlayer(level));
        DirectLevelLaunch::Request(level);
        run.Start();
        AutoPlayer player(run.harness.Runtime(), 1);
        ASSERT_TRUE(RunUntil(
            run, [] { return GameRun::IsShown("Layout Tutorial"); }, 8.0));
        run.RunSeconds(0.5);
        const std::string firstPage = TutorialPage();

        std::vector<std::string> pages;
        double quiet = 0.0;  // how long no tutorial has run
        // Ends after seven quiet rounds in a row, since 6 x 0.3 = 1.8 is still below 2.0 and 7 x
        // 0.3 = 2.1 is not. The limit of 60 counts only the 0.3 per round, not the extra time
        // spent on checking a page.
        for (double played = 0.0; played < 60.0 && quiet < 2.0; played += 0.3) {
            // The refusal checks run once per page. The text is read only while the layout is
            // shown.
            if (GameRun::IsShown("Layout Tutorial") &&
                std::find(pages.begin(), pages.end(), TutorialPage()) == pages.end()) {
                const std::string page = TutorialPage();
                pages.push_back(page);
                SCOPED_TRACE(page);
                const int moves = AccessorPlayerData::MovesRemain();
                // The last page closes on a tap anywhere, its close area over everything; the settings
                // button may open the menu after that, as the tutorial is over.
                const bool closesOnAnyTap = TutorialManager::TutorialState() == TutorialStateType::End;
                run.Tap("Button Home");
                if (!closesOnAnyTap) run.Tap("Button Settings");
                run.RunSeconds(0.5);
                EXPECT_FALSE(GameRun::IsShown("PopUp Leave"));
                EXPECT_FALSE(GameRun::IsShown("Menu Window"));
                EXPECT_EQ(AccessorPlayerData::MovesRemain(), moves);
                // The tap on the home button may itself have closed the last page, so only the
                // earlier pages must still be there. The checks above hold for every page.
                if (!closesOnAnyTap) {
                    EXPECT_TRUE(GameRun::IsShown("Layout Tutorial"));
                    EXPECT_EQ(TutorialPage(), page);
                }
            }
            // Between two pages the layout is hidden but the state is not None. Without the second
            // condition a gap of over two seconds would pass for the end of the tutorial.
            const bool tutorial = GameRun::IsShown("Layout Tutorial") ||
                                  TutorialManager::TutorialState() != TutorialStateType::None;
            quiet = tutorial ? 0.0 : quiet + 0.3;
            // Played on only as far as the tutorial leads, so that the level is still there to leave.
            if (tutorial || pages.empty()) {
                // When the player has no tap to offer, the round just lets time pass.
                if (const auto tap = player.NextTap()) ScreenTaps::Tap(tap->pixel);
            }
            run.RunSeconds(0.3);
        }
        ASSERT_FALSE(pages.empty());
        ASSERT_TRUE(GameRun::IsShown("Panel Gameplay") && !GameRun::IsShown("Layout Win"))
            << "the level ended before it could be left";

        // Builds a condition for RunUntil from a name. Only the pointer is captured, which is
        // enough for string literals, as they live as long as the program.
        const auto shown = [](const char* name) { return [name] { return GameRun::IsShown(name); }; };
        ASSERT_TRUE(RunUntil(
            run, [] { return Touch::TouchStateCurrent() == State::TappingOn; }, 5.0));
        run.Tap("Button Home");
        ASSERT_TRUE(RunUntil(run, shown("PopUp Leave"), 2.0));
        run.RunSeconds(0.6);
        // Looked up below its own pop-up, so a button of the same name elsewhere cannot be hit.
        run.Tap(GameRun::Child(GameRun::Object("PopUp Leave"), "Button Leave"));
        ASSERT_TRUE(RunUntil(run, shown("PopUp Retry"), 3.0));
        run.RunSeconds(0.6);
        run.Tap(GameRun::Child(GameRun::Object("PopUp Retry"), "Button Play"));
        ASSERT_TRUE(RunUntil(run, shown("Layout Tutorial"), 10.0));
        run.RunSeconds(0.5);
        EXPECT_EQ(TutorialPage(), firstPage);
    }
}
