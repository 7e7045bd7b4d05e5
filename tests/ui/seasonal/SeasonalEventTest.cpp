/*
 * Runs the seasonal screen, its gift box, the information pop-up, the button and the flying ball
 * on initialised canvases. Two counters drive nearly everything: the steps already rewarded and
 * the balls collected. Tests set them, open a layout through its event, let the animations or a
 * number of seconds pass, and then read labels, images and active flags by object path. Showing
 * the gifts is what grants a reward and raises the first counter, so several tests depend on when
 * that object becomes active.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/holders/GiftIconsContentScriptableObject.h"
#include "app/player/AccessorPlayerData.h"
#include "content/HeardEvents.h"
#include "content/screens/SeasonalScreens.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "ui/ScreensFixture.h"
#include "ui/canvases/CanvasManagerLayoutsAdditional.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/canvases/CanvasManagerPanels.h"
#include "ui/seasonal/AdditionalLayoutChristmas.h"
#include "ui/seasonal/AdditionalLayoutChristmasGiftBox.h"
#include "ui/seasonal/BallChristmas.h"
#include "ui/seasonal/BallCristmasEvent.h"
#include "ui/seasonal/ButtonChristmas.h"
#include "ui/seasonal/ChristmasGiftBoxIcons.h"
#include "ui/seasonal/PopUpLayoutChristmas.h"

namespace {

using contenttest::HeardEvents;

// The seasonal screens as content builds them, on initialised screens.
struct SeasonalEvent : uitest::ScreensFixture {
    // A member initialiser, so the screens are already under their canvases when the constructor
    // body calls InitializeScreens.
    content::SeasonalScreens seasonal =
        content::BuildSeasonalScreens(screens.additionalLayouts.GetTransform(),
                                      screens.popUpLayouts.GetTransform(), screens.panels.GetTransform());

    SeasonalEvent() { InitializeScreens(); }

    // The received count is a total, not an increase: the reward test passes its row number each
    // time and expects exactly one more afterwards.
    static void SetCounters(int received, int collected) {
        EventsHolderCommon::ChangeLevelOfGiftReceived(received);
        EventsHolderCommon::ChangeAmountBallsCollected(collected);
    }

    engine::GameObject& Part(const engine::Component& layout, const std::string& path) const {
        engine::Transform* found = layout.GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GetGameObject();
    }
    std::string Label(const engine::Component& layout, const std::string& path) const {
        return Part(layout, path).GetComponentInChildren<engine::UILabel>(true)->Text();
    }
    // Adds up the flags as 0 or 1, so the result is the number of lit ornaments.
    int LitOrnaments() const {
        int lit = 0;
        for (BallChristmas* ball :
             Part(seasonal.screen, "Window/Ornaments").GetComponentsInChildren<BallChristmas>(true))
            lit += ball->IsLit();
        return lit;
    }
    // Looks at direct children only and at each one's own active flag, so the count does not
    // depend on whether the screen itself is open.
    int LightsOn() const {
        const engine::Transform& lights = Part(seasonal.screen, "Window/Lights").GetTransform();
        int on = 0;
        for (size_t i = 0; i < lights.ChildCount(); ++i)
            on += lights.GetChild(i).GetGameObject().ActiveSelf();
        return on;
    }
    float Fill() const {
        return Part(seasonal.screen, "Window/Progress Fill").GetComponent<engine::Image>()->FillAmount();
    }
};

TEST_F(SeasonalEvent, ScreenShowsTheStepsReceivedAndTheWayToTheNext) {
    // Three steps are done and the fourth runs from 14 to 26 balls, so 20 balls make 20 - 14 = 6
    // out of 12 and a half-full bar.
    SetCounters(3, 20);
    EventsHolderAdditionalLayouts::OpenLayoutChristmas();
    RunAnimations();
    ASSERT_TRUE(IsOpen(seasonal.screen));
    EXPECT_EQ(LightsOn(), 3);
    // Ornaments follow the steps received, like the lights, and not the 20 balls.
    EXPECT_EQ(LitOrnaments(), 3);
    EXPECT_EQ(Label(seasonal.screen, "Window/Progress Amount"), "6/12");
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_EQ(Label(seasonal.screen, "Window/Timer"), "Finished!");

    // The background leaves the screen open.
    EventsHolderAdditionalLayouts::ClickBackground();
    RunAnimations();
    EXPECT_TRUE(IsOpen(seasonal.screen));
    // A gift that is due opens its box after about a second. Waiting two seconds shows that none
    // is due at 6 of 12.
    run.harness.RunSeconds(2.0);
    EXPECT_FALSE(IsOpen(seasonal.giftBox));
}

TEST_F(SeasonalEvent, ReachingAStepOpensTheGiftBoxWhichGrantsItOnce) {
    HeardEvents heard;
    heard.Listen(EventsHolderBlocker::OnActivateBlocker, "ActivateBlocker");
    heard.Listen(EventsHolderBlocker::OnDeactivateBlocker, "DeactivateBlocker");
    heard.Listen(EventsHolderPlayerData::OnChangeInfinityLifeTimer, "ChangeInfinityLifeTimer");
    // Two balls are just enough for the first step, so a gift is due as soon as the screen opens.
    SetCounters(0, 2);
    EventsHolderAdditionalLayouts::OpenLayoutChristmas();
    // The box opens between 0.9 and 1.1 seconds after the screen. Until then the blocker is on,
    // and it must be released again exactly once.
    run.harness.RunSeconds(0.9);
    EXPECT_EQ(heard.names, std::vector<std::string>{"ActivateBlocker"});
    EXPECT_FALSE(IsOpen(seasonal.giftBox));
    run.harness.RunSeconds(0.2);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"ActivateBlocker", "DeactivateBlocker"}));
    ASSERT_TRUE(IsOpen(seasonal.giftBox));
    RunAnimations();

    Tap(Part(seasonal.giftBox, "Window/Gift Box/Closed Box"));
    RunAnimations();
    EXPECT_FALSE(Part(seasonal.giftBox, "Window/Gift Box/Closed Box").ActiveSelf());
    EXPECT_TRUE(Part(seasonal.giftBox, "Window/Gift Box/Gifts").ActiveSelf());
    EXPECT_EQ(Label(seasonal.giftBox, "Window/Gift Box/Gifts/Gift 1/Amount"), "15m");
    EXPECT_FALSE(Part(seasonal.giftBox, "Window/Gift Box/Gifts/Gift 2").ActiveSelf());
    // The step already counts as received once the gifts are shown, before the claim button is
    // tapped.
    EXPECT_EQ(AccessorPlayerData::LevelOfGiftReceived(), 1);

    Tap(Part(seasonal.giftBox, "Window/Button Claim"));
    RunAnimations();
    EXPECT_FALSE(IsOpen(seasonal.giftBox));
    EXPECT_TRUE(IsOpen(seasonal.screen));
    EXPECT_EQ(LightsOn(), 1);
    // The two balls were used up by the first step: 2 - 2 = 0 of the 6 - 2 = 4 needed for the
    // second.
    EXPECT_EQ(Label(seasonal.screen, "Window/Progress Amount"), "0/4");
    // Longer than the opening delay, so a step that still counted as due would bring the box back
    // by now.
    run.harness.RunSeconds(1.5);
    EXPECT_FALSE(IsOpen(seasonal.giftBox));
    // The recorded text is the event's name followed by its value; 900 seconds is the 15m on the
    // label. One entry over the whole test means one grant.
    EXPECT_EQ(heard.Count("ChangeInfinityLifeTimer 900"), 1);
    // Opened again later, the box starts closed.
    EXPECT_TRUE(Part(seasonal.giftBox, "Window/Gift Box/Closed Box").ActiveSelf());
}

TEST_F(SeasonalEvent, EachStepGrantsItsRewardAndShowsItsGifts) {
    using Sprites = GiftIconsContentScriptableObject;
    struct Row {
        // Expected events in the order they are raised, each with its value.
        std::vector<std::string> granted;
        std::string first;
        // A pointer to member, so a row can name a sprite before the container that holds it has
        // been fetched.
        std::shared_ptr<const engine::Sprite> Sprites::*firstSprite;
        std::string second;  // empty: the second gift is hidden
    };
    // A row's index is the number of steps received before its gift. The last row expects the
    // labels and icon of the row above it, so the order matters and the two must stay together.
    const std::vector<Row> rows = {
        {{"ChangeInfinityLifeTimer 900"}, "15m", &Sprites::_infinityLivesSprite, ""},
        {{"ChangeBoosterRowAmount 1"}, "X1", &Sprites::_lineRowBoosterSprite, ""},
        {{"ChangePowerUpsPistolAmount 1"}, "X1", &Sprites::_pistolSprite, ""},
        {{"ChangeInfinityLifeTimer 1800", "ChangeCoinAmount 50"},
         "30m",
         &Sprites::_infinityLivesSprite,
         "x50"},
        {{"ChangeCoinAmount 100"}, "X100", &Sprites::_coinsSprite, ""},
        {{"ChangeBoosterCrossAmount 1", "ChangePowerUpsFanAmount 1"},
         "X1",
         &Sprites::_crossBoosterSprite,
         "x1"},
        {{"ChangeInfinityLifeTimer 7200", "ChangeBoosterMineAmount 2"},
         "2h",
         &Sprites::_infinityLivesSprite,
         "x2"},
        {{"ChangeCoinAmount 200", "ChangePowerUpsRocketsAmount 2"}, "X200", &Sprites::_coinsSprite, "x2"},
        // Past the table: nothing granted, the gifts as they were, the count still rises.
        {{}, "X200", &Sprites::_coinsSprite, "x2"},
    };
    // The layout is opened only once; after that, the loop switches the gifts object itself on and
    // off in place of tapping the box.
    EventsHolderAdditionalLayouts::OpenLayoutChristmasGiftBox();
    RunAnimations();
    engine::GameObject& gifts = Part(seasonal.giftBox, "Window/Gift Box/Gifts");
    const auto& sprites = *gifts.GetComponent<ChristmasGiftBoxIcons>()->_spriteContainer;
    for (size_t received = 0; received < rows.size(); ++received) {
        const Row& row = rows[received];
        SCOPED_TRACE(testing::Message() << "steps received " << received);
        // Set before the recorder exists, so that only events raised by the grant are heard.
        SetCounters(static_cast<int>(received), 0);
        // New for each row, so grants of earlier rows do not mix into the comparison.
        HeardEvents heard;
        using P = EventsHolderPlayerData;
        heard.Listen(P::OnChangeInfinityLifeTimer, "ChangeInfinityLifeTimer");
        heard.Listen(P::OnCoinAmountChanged, "ChangeCoinAmount");
        heard.Listen(P::OnBooster1AmountChanged, "ChangeBoosterRowAmount");
        heard.Listen(P::OnBooster2AmountChanged, "ChangeBoosterCrossAmount");
        heard.Listen(P::OnBooster3AmountChanged, "ChangeBoosterMineAmount");
        heard.Listen(P::OnChangePowerUpsPistolAmount, "ChangePowerUpsPistolAmount");
        heard.Listen(P::OnChangePowerUpsRocketsAmount, "ChangePowerUpsRocketsAmount");
        heard.Listen(P::OnChangePowerUpsFanAmount, "ChangePowerUpsFanAmount");
        // Activating the object picks the reward from the received count, grants it and fills in
        // the labels and icons, all before this call returns.
        gifts.SetActive(true);
        EXPECT_EQ(heard.names, row.granted);
        EXPECT_EQ(Label(seasonal.giftBox, "Window/Gift Box/Gifts/Gift 1/Amount"), row.first);
        EXPECT_EQ(Part(seasonal.giftBox, "Window/Gift Box/Gifts/Gift 1/Icon")
                      .GetComponent<engine::Image>()
                      ->GetSprite(),
                  sprites.*row.firstSprite);
        const engine::GameObject& second = Part(seasonal.giftBox, "Window/Gift Box/Gifts/Gift 2");
        // The second gift is switched on or off for every row, so one shown earlier must disappear
        // again when the next step has a single gift.
        EXPECT_EQ(second.ActiveSelf(), !row.second.empty());
        if (!row.second.empty()) {
            EXPECT_EQ(Label(seasonal.giftBox, "Window/Gift Box/Gifts/Gift 2/Amount"), row.second);
        }
        // Also holds for the last row, where the count goes from 8 to 9 although nothing is
        // granted.
        EXPECT_EQ(AccessorPlayerData::LevelOfGiftReceived(), static_cast<int>(received) + 1);
        // The next row needs a change from inactive to active, since that is what triggers the
        // grant.
        gifts.SetActive(false);
    }
}

TEST_F(SeasonalEvent, InformationOpensItsPopUpOnceTheScreenHasClosed) {
    EventsHolderAdditionalLayouts::OpenLayoutChristmas();
    RunAnimations();
    Tap(Part(seasonal.screen, "Window/Button Information"));
    // Directly after the tap the pop-up must still be closed; it follows only when the screen's
    // closing animation has ended.
    EXPECT_FALSE(IsOpen(seasonal.information));
    RunAnimations();
    EXPECT_FALSE(IsOpen(seasonal.screen));
    EXPECT_TRUE(IsOpen(seasonal.information));
}

TEST_F(SeasonalEvent, AnEventBallFliesToTheButtonOnlyWhenTheCounterGrew) {
    EventsHolderPanels::EnableButtonEventChristmas();
    ASSERT_TRUE(IsOpen(seasonal.button));
    // No balls have been collected since the start, so the check must not send one flying.
    EventsHolderPanels::CheckToActivateChristmasBall();
    EXPECT_FALSE(IsOpen(seasonal.ball));

    HeardEvents heard;
    heard.Listen(EventsHolderPanels::OnDestinationChristmasBall, "DestinationChristmasBall");
    EventsHolderCommon::ChangeAmountBallsCollected(3);
    EventsHolderPanels::CheckToActivateChristmasBall();
    EXPECT_TRUE(IsOpen(seasonal.ball));
    // The ball remembers the count it was shown for, which is what the next check compares with.
    EXPECT_EQ(seasonal.ball.PastAmountBalls, 3);
    // Growing and flying take place one after the other, and the extra 0.1 seconds carries the
    // ball past its arrival.
    run.harness.RunSeconds(BallCristmasEvent::GrowSeconds + BallCristmasEvent::FlySeconds + 0.1);
    EXPECT_FALSE(IsOpen(seasonal.ball));
    EXPECT_EQ(heard.names, std::vector<std::string>{"DestinationChristmasBall"});
    // The arrival is passed on to the button, whose animator then has its pulse switched on.
    EXPECT_TRUE(seasonal.button.GetGameObject().GetComponent<engine::Animator>()->GetBool("Pulse"));
}

}  // namespace
