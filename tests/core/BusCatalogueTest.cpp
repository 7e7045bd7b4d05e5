/*
 * Drives the static event buses and checks that raising an event delivers its payload. For each
 * listed pair of event and raise operation, a helper deduces the parameter types from the event's
 * signature, builds a sample payload, subscribes a recording hearer, raises, unsubscribes and then
 * compares. The samples live in one fixture object per test, which also starts the headless
 * harness before a payload object is created. The events belong to the bus classes and outlive a
 * test, so each hearer has to be removed before the locals it writes to go away. The last two
 * tests stand apart: one covers an event held by an instance, the other a removal operation with
 * two forms.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/CommonObjectEventHolder.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderCommon.h"
#include "core/events/EventsHolderContent.h"
#include "core/events/EventsHolderLayouts.h"
#include "core/events/EventsHolderLivesManager.h"
#include "core/events/EventsHolderMainMenu.h"
#include "core/events/EventsHolderMenuLayouts.h"
#include "core/events/EventsHolderPanelGameSceneMenu.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/events/EventsHolderPopUpLayouts.h"
#include "core/events/EventsHolderTutorial.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

// Every event of every bus, raised through its raise operation, reaches a hearer once with the payload as
// sent.
namespace {

// Empty tag that picks a Make overload by payload type, since C++ cannot overload on the return
// type alone. Tags do not convert into one another, so Type<bool> can never fall back to the int
// sample as a plain bool argument could. A payload type without its own overload stops the build
// instead of getting a converted value.
template <class T>
struct Type {};

// A concrete receiver is needed because an IGoalIconReceiver pointer is one of the payload types.
// The payload comparison looks at its address only, so the answers given here do not affect the
// result.
struct Receiver : IGoalIconReceiver {
    engine::GameObject* IGetTargetObject() override { return nullptr; }
    std::string GoalObjectStringId() const override { return "goal"; }
    bool ICanReceiveIcon() const override { return true; }
    void GoalIconReceived(engine::GameObject*, const std::string&, float) override {}
};

// One distinct value per payload type. The user-interface types only pass through the buses, so an opaque
// address stands for them.
struct Samples {
    // Must stay the first member: members are initialised in declaration order, so the harness is
    // up before the next line creates a game object, and it is destroyed after all the others.
    support::HeadlessHarness harness;
    // Plain pointer to the created object; this struct does not destroy it.
    engine::GameObject* object = &engine::CreateGameObject("payload");
    Receiver receiver;
    // A callable that does nothing. It is copied into the payload and compared there with ==, so
    // its type has to support equality, which two std::function objects do not.
    EventsHolderCommon::GoalIconReceiverRegistration registration{[](std::string, IGoalIconReceiver*) {}};
    // Four slots of 16 bytes, one for each opaque pointer type below. Slot 0 starts at byte 0 and
    // slot 3 at byte 48, so the four addresses differ and each is aligned to 16. A further pointer
    // type needs a further slot.
    alignas(16) unsigned char opaque[4][16]{};

    // Make is chosen by the tag alone and the argument is never read. Two parameters of the same
    // type in one event get the same value, so an event taking two ints would be sent 7 and 7.
    int Make(Type<int>) { return 7; }
    bool Make(Type<bool>) { return true; }
    // Larger than 32 bits can hold (the unsigned limit is 4,294,967,295), so a raise operation
    // that narrowed the value to a 32-bit integer would fail the comparison.
    std::int64_t Make(Type<std::int64_t>) { return 1'234'567'890'123; }
    // 0.75 is 1/2 + 1/4 and therefore exact in binary, which lets the payloads be compared with ==
    // and no tolerance, even after a trip through double.
    float Make(Type<float>) { return 0.75f; }
    std::string Make(Type<std::string>) { return "kind"; }
    PrefabName Make(Type<PrefabName>) { return PrefabName::Treasure2Goble; }
    engine::GameObject* Make(Type<engine::GameObject*>) { return object; }
    IGoalIconReceiver* Make(Type<IGoalIconReceiver*>) { return &receiver; }
    EventsHolderCommon::GoalIconReceiverRegistration Make(
        Type<EventsHolderCommon::GoalIconReceiverRegistration>) {
        // Returns a copy of the member, so the payload does not refer back to this object.
        return registration;
    }
    engine::PointerEventData* Make(Type<engine::PointerEventData*>) {
        // The slot numbers only have to differ from one another and stay within 0 to 3; their
        // order has no meaning.
        return Opaque<engine::PointerEventData>(0);
    }
    engine::RectTransform* Make(Type<engine::RectTransform*>) { return Opaque<engine::RectTransform>(1); }
    PreviousLayoutAbstract* Make(Type<PreviousLayoutAbstract*>) { return Opaque<PreviousLayoutAbstract>(2); }
    IVector2Container* Make(Type<IVector2Container*>) { return Opaque<IVector2Container>(3); }

    template <class T>
    T* Opaque(int slot) {
        // No object of type T exists at this address. The pointer may be copied and compared but
        // must not be dereferenced, by a hearer or by the raise operation. The cast also works
        // when T is only forward declared.
        return reinterpret_cast<T*>(opaque[slot]);
    }
};

// R and Args are deduced from the event, so a test names no types. Raise is deduced separately as
// one type, which means the argument must be a single function or function object; the name of a
// plain overloaded function could not be deduced here.
template <class R, class... Args, class Raise>
void ExpectHeard(BasicEvent<R(Args...)>& event, const Raise& raise, Samples& samples, const char* name) {
    using Payload = std::tuple<std::decay_t<Args>...>;
    // Decaying the types removes const and references, so the tuple owns its values for the whole
    // check. An event without parameters gives an empty tuple, which equals any other empty tuple;
    // for such an event the number of calls is what gets tested.
    const Payload sent{samples.Make(Type<std::decay_t<Args>>{})...};
    // A list rather than a flag, so that a double delivery shows up as size 2 and a missing one as
    // size 0.
    std::vector<Payload> heard;
    // Kept in a named variable because the same delegate is needed again for Unsubscribe. It holds
    // a reference to the local list, so it must not remain subscribed after this function returns.
    const Delegate<R(Args...)> hearer([&heard](Args... args) -> R {
        // Copies the arguments into a tuple of its own, so the record stays valid after the raise
        // has ended, even for parameters passed by reference.
        heard.emplace_back(args...);
        // An event with a result needs some answer from its hearer. R must therefore be
        // constructible from true, and that same value is expected back from the raise operation
        // below.
        if constexpr (!std::is_void_v<R>) return R{true};
    });
    event.Subscribe(hearer);
    // The branch is settled at compile time, because a void call cannot be an operand of
    // EXPECT_EQ. In both branches std::apply spreads the tuple into separate arguments, in the
    // order of the event's parameters.
    if constexpr (std::is_void_v<R>) {
        std::apply(raise, sent);
    } else {
        // Beyond delivery, this checks that the raise operation hands the hearer's answer back to
        // its caller.
        EXPECT_EQ(std::apply(raise, sent), R{true}) << name;
    }
    // Has to come before the ASSERT below, which returns from this function on failure. Otherwise
    // the event would keep a delegate pointing at a destroyed list, and the next raise would write
    // through it.
    event.Unsubscribe(hearer);
    // Fatal on purpose: with an empty list, the call to front() on the next line would be
    // undefined behaviour. It leaves only this function, so the remaining events of the calling
    // test are still checked.
    ASSERT_EQ(heard.size(), 1u) << name;
    EXPECT_TRUE(heard.front() == sent) << name;
    // Holds only if Unsubscribe matched the delegate and nobody else is still subscribed. A
    // subscription left behind by another test in the same process would therefore fail here too.
    EXPECT_FALSE(event.HasSubscribers()) << name;
}

// Relies on two names in the calling test: an alias Bus and a local samples. For example,
// EXPECT_HEARD(OnTakeLife, TakeLife) becomes ExpectHeard(Bus::OnTakeLife, Bus::TakeLife, samples,
// "OnTakeLife"), and the text identifies the event in a failure message.
#define EXPECT_HEARD(EventName, RaiseName) ExpectHeard(Bus::EventName, Bus::RaiseName, samples, #EventName)

// One Samples object serves the whole list, so the harness starts once per test and not once per
// event.
TEST(EveryEvent, OfEventsHolderPlayerDataIsHeardWhenRaised) {
    using Bus = EventsHolderPlayerData;
    Samples samples;
    EXPECT_HEARD(OnPlayerProgressSaveRequest, SaveRequest);
    EXPECT_HEARD(OnPlayerFinishedLevel, ChangePlayerFinishedLevel);
    EXPECT_HEARD(OnLifeAmountChanged, ChangeLifeAmount);
    EXPECT_HEARD(OnCoinAmountChanged, ChangeCoinAmount);
    EXPECT_HEARD(OnChangeLifeTimer, ChangeLifeTimer);
    EXPECT_HEARD(OnChangeInfinityLifeTimer, ChangeInfinityLifeTimer);
    EXPECT_HEARD(OnStarListChanged, ChangeStarList);
    EXPECT_HEARD(OnStarsAmountChanged, ChangeStarsAmount);
    EXPECT_HEARD(OnScoreAmountChanged, ChangeScoreAmount);
    EXPECT_HEARD(OnMovesAmountChanged, ChangeMovesAmount);
    // The numbered booster events pair with named operations: 1 with Row, 2 with Cross and 3 with
    // Mine.
    EXPECT_HEARD(OnBooster1AmountChanged, ChangeBoosterRowAmount);
    EXPECT_HEARD(OnBooster2AmountChanged, ChangeBoosterCrossAmount);
    EXPECT_HEARD(OnBooster3AmountChanged, ChangeBoosterMineAmount);
    EXPECT_HEARD(OnChangePowerUpsPistolAmount, ChangePowerUpsPistolAmount);
    EXPECT_HEARD(OnChangePowerUpsRocketsAmount, ChangePowerUpsRocketsAmount);
    EXPECT_HEARD(OnChangePowerUpsFanAmount, ChangePowerUpsFanAmount);
    EXPECT_HEARD(OnMaxAvailableLevelChanged, ChangeMaxAvailableLevel);
    EXPECT_HEARD(OnApplicationPauseStateChanged, ChangeApplicationPauseState);
    EXPECT_HEARD(OnChangeMusicVolume, ChangeMusicVolume);
    EXPECT_HEARD(OnChangeSoundsVolume, ChangeSoundsVolume);
    EXPECT_HEARD(OnTermsChanged, ChangeTermsValue);
    EXPECT_HEARD(OnAdsRemovedChanged, ChangeAdsRemovedValue);
    EXPECT_HEARD(OnWinStreakCountChanged, ChangeWinStreakCount);
    EXPECT_HEARD(OnDailyAdsChestRewardClaim, ChangeDailyAdsChestRewardClaim);
    EXPECT_HEARD(OnRessetSessionProgress, RessetSessionProgress);
    EXPECT_HEARD(OnIsInGameChanged, ChangeIsInGame);
    // Here the raise operation's own name begins with On, so the event carries the prefix twice.
    EXPECT_HEARD(OnOnPlixPlixPassedLevel, OnPlixPlixPassedLevel);
    EXPECT_HEARD(OnOnPlixPlixLevelsQuestionnaire, OnPlixPlixLevelsQuestionnaire);
    EXPECT_HEARD(OnPlayerDataUpdated, PlayerDataUpdate);
    EXPECT_HEARD(OnSetStateBoosterLine, SetStateBoosterLine);
    EXPECT_HEARD(OnSetStateBoosterCross, SetStateBoosterCross);
    EXPECT_HEARD(OnSetStateBoosterMine, SetStateBoosterMine);
    EXPECT_HEARD(OnResetStateBoosters, ResetStateBoosters);
    // A different event from OnChangeMusicVolume above. The names differ by one letter, and each
    // must be reached by its own operation.
    EXPECT_HEARD(OnChangedMusicVolume, ChangedMusicVolume);
    EXPECT_HEARD(OnChangedSoundsVolume, ChangedSoundsVolume);
    EXPECT_HEARD(OnUpdatedLifesAmount, UpdatedLifesAmount);
    EXPECT_HEARD(OnUpdatedInfinityLifeTimer, UpdatedInfinityLifeTimer);
    EXPECT_HEARD(OnUpdatedPowerUpsPistolAmount, UpdatedPowerUpsPistolAmount);
    EXPECT_HEARD(OnUpdatedPowerUpsRocketsAmount, UpdatedPowerUpsRocketsAmount);
    EXPECT_HEARD(OnUpdatedPowerUpsFanAmount, UpdatedPowerUpsFanAmount);
}

TEST(EveryEvent, OfEventsHolderLivesManagerIsHeardWhenRaised) {
    using Bus = EventsHolderLivesManager;
    Samples samples;
    EXPECT_HEARD(OnUpdatedLivesData, UpdatedLivesData);
    EXPECT_HEARD(OnBuyAllLives, BuyAllLives);
    EXPECT_HEARD(OnTakeLife, TakeLife);
    EXPECT_HEARD(OnReturnLife, ReturnLife);
    EXPECT_HEARD(OnChangeLivesAmont, ChangeLivesAmont);
}

TEST(EveryEvent, OfEventsHolderCommonIsHeardWhenRaised) {
    using Bus = EventsHolderCommon;
    Samples samples;
    EXPECT_HEARD(OnGameSessionSettingsReady, GameSessionSettingsReady);
    EXPECT_HEARD(OnPlayerDataReady, PlayerDataReady);
    EXPECT_HEARD(OnScoreForObjectsDataReady, ScoreForObjectsDataReady);
    EXPECT_HEARD(OnGoalIconReceiverRequest, GoalIconReceiverRequest);
    EXPECT_HEARD(OnLevelReadyToLaunch, LevelReadyToLaunch);
    EXPECT_HEARD(OnPrepareLevelToLaunch, PrepareLevelToLaunch);
    EXPECT_HEARD(OnLevelBuilded, LevelBuilded);
    EXPECT_HEARD(OnOutOfMoves, OutOfMoves);
    EXPECT_HEARD(OnLevelFinished, LevelFinished);
    EXPECT_HEARD(OnGiftTimerTaken, GiftTimerTaken);
    // The event and its operation are spelled differently (Popap, Popup). The macro uses both
    // names literally, so each must match the declaration in the bus.
    EXPECT_HEARD(OnLevelFinishedPopapLaunch, LevelFinishedPopupLaunch);
    EXPECT_HEARD(OnCamSizeChanged, ChangeCamSize);
    EXPECT_HEARD(OnLoseWinStreak, LoseWinStreak);
    EXPECT_HEARD(OnIncreaseMovesText, IncreaseMovesText);
    EXPECT_HEARD(OnFinishedToIncreasedMovesText, FinishedToIncreasedMovesText);
    EXPECT_HEARD(OnDefineDotProgress, DefineDotProgress);
    EXPECT_HEARD(OnAnimationChestMapDotProgress, AnimationChestMapDotProgress);
    EXPECT_HEARD(OnAnimationEndDotProgress, AnimationEndDotProgress);
    EXPECT_HEARD(OnGetGiftRewardProgressionChest, GetGiftRewardProgressionChest);
    EXPECT_HEARD(OnWinDotModeProgression, WinDotModeProgression);
    EXPECT_HEARD(OnNormalDotModeProgression, NormalDotModeProgression);
    EXPECT_HEARD(OnDefinedAnchors, DefinedAnchors);
    EXPECT_HEARD(OnCanvasManagersInitialize, CanvasManagersInitialize);
    EXPECT_HEARD(OnHideSplashScreen, HideSplashScreen);
    EXPECT_HEARD(OnCheckIfNeedToLaunchRoundFirst, CheckIfNeedToLaunchRoundFirst);
    EXPECT_HEARD(OnLaunchApplication, LaunchApplication);
    EXPECT_HEARD(OnChangeShownFirstTime, ChangeShownFirstTime);
    EXPECT_HEARD(OnChangeAmountBallsCollected, ChangeAmountBallsCollected);
    EXPECT_HEARD(OnChangeLevelOfGiftReceived, ChangeLevelOfGiftReceived);
}

// The closing HasSubscribers check also shows that, once the hearer is gone, nothing else is
// listening to these scene events.
TEST(EveryEvent, OfSceneSwitcherEventHolderIsHeardWhenRaised) {
    using Bus = SceneSwitcherEventHolder;
    Samples samples;
    EXPECT_HEARD(OnOpenScene, OpenScene);
    EXPECT_HEARD(OnLoadSceneMain, LoadSceneMain);
    EXPECT_HEARD(OnLoadSceneGame, LoadSceneGame);
    EXPECT_HEARD(OnInitializedSceneMain, InitializedSceneMain);
    EXPECT_HEARD(OnInitializedSceneGame, InitializedSceneGame);
}

TEST(EveryEvent, OfEventsHolderPlayableObjectIsHeardWhenRaised) {
    using Bus = EventsHolderPlayableObject;
    Samples samples;
    EXPECT_HEARD(OnGoalObjectReceived, GoalObjectReceived);
    // The same operation name serves this event and the next. The third-party choice is made by
    // the payload: a std::string selects the text form and a PrefabName selects the kind form.
    EXPECT_HEARD(OnPlayableRemoved, PlayableObjectRemoved);
    EXPECT_HEARD(OnPlayableRemovedEnum, PlayableObjectRemoved);
    EXPECT_HEARD(OnStageChanged, ChangedStage);
    EXPECT_HEARD(OnGetTargetForIcon, GetTargetForIcon);
    EXPECT_HEARD(OnPlayableAddedOnScene, PlayableObjectAddedOnScene);
}

TEST(EveryEvent, OfEventsHolderTutorialIsHeardWhenRaised) {
    using Bus = EventsHolderTutorial;
    Samples samples;
    EXPECT_HEARD(OnCheckIfNeedBeginTutorial, CheckIfNeedBeginTutorial);
    EXPECT_HEARD(OnActiveTutorial, ActiveTutorial);
    EXPECT_HEARD(OnEnabledTutorialStepOne, EnabledTutorialStepOne);
    EXPECT_HEARD(OnEnabledTutorialLeveOneSecondStage, EnabledTutorialLeveOneSecondStage);
    EXPECT_HEARD(OnTutorialAnimationEventClose, TutorialAnimationEventClose);
    EXPECT_HEARD(OnDefineTutorialBallTarget, DefineTutorialBallTarget);
    EXPECT_HEARD(OnGetBoosterFromScene, GetBoosterFromScene);
    EXPECT_HEARD(OnClickTutorialStep, ClickTutorialStep);
    EXPECT_HEARD(OnEnableButtonSetting, EnableButtonSetting);
    EXPECT_HEARD(OnDisableButtonSetting, DisableButtonSetting);
}

TEST(EveryEvent, OfEventsHolderContentIsHeardWhenRaised) {
    using Bus = EventsHolderContent;
    Samples samples;
    EXPECT_HEARD(OnChristmasGiftBoxOpened, ChristmasGiftBoxOpened);
    EXPECT_HEARD(OnChirstmasEnablingGiftIcons, ChirstmasEnablingGiftIcons);
}

// Many names here differ by a few letters, such as OnHideIconPistol and OnHiddenIconPistol. An
// operation wired to the neighbouring event would leave the hearer's list empty and fail with size
// 0 under the name of the event that was expected.
TEST(EveryEvent, OfEventsHolderPanelsIsHeardWhenRaised) {
    using Bus = EventsHolderPanels;
    Samples samples;
    EXPECT_HEARD(OnShowPowerUpHelperPistol, ShowPowerUpHelperPistol);
    EXPECT_HEARD(OnShowPowerUpHelperRockets, ShowPowerUpHelperRockets);
    EXPECT_HEARD(OnShowPowerUpHelperFan, ShowPowerUpHelperFan);
    EXPECT_HEARD(OnShowBackgroundAlpha, ShowBackgroundAlpha);
    EXPECT_HEARD(OnHideBackgroundAlpha, HideBackgroundAlpha);
    EXPECT_HEARD(OnHiddenBackgroundAlpha, HiddenBackgroundAlpha);
    EXPECT_HEARD(OnAddPanelToParentPlaceCommonTop, AddPanelToParentPlaceCommonTop);
    EXPECT_HEARD(OnAddPanelToParentPlaceCommonSide, AddPanelToParentPlaceCommonSide);
    EXPECT_HEARD(OnAddPanelToParentPlaceCommonBottom, AddPanelToParentPlaceCommonBottom);
    EXPECT_HEARD(OnAddPanelToParentPlaceMainTop, AddPanelToParentPlaceMainTop);
    EXPECT_HEARD(OnAddPanelToParentPlaceMainSide, AddPanelToParentPlaceMainSide);
    EXPECT_HEARD(OnAddPanelToParentPlaceMainBottom, AddPanelToParentPlaceMainBottom);
    EXPECT_HEARD(OnActivatePowerUp, ActivatePowerUp);
    EXPECT_HEARD(OnLaunchPowerUp, LaunchPowerUp);
    EXPECT_HEARD(OnDeactivatePowerUp, DeactivatePowerUp);
    EXPECT_HEARD(OnPassTargetToPowerUpElementPistol, PassTargetToPowerUpElementPistol);
    EXPECT_HEARD(OnHideIconPistol, HideIconPistol);
    EXPECT_HEARD(OnHiddenIconPistol, HiddenIconPistol);
    EXPECT_HEARD(OnShowIconPistol, ShowIconPistol);
    EXPECT_HEARD(OnPassTargetToPowerUpElementRockets, PassTargetToPowerUpElementRockets);
    EXPECT_HEARD(OnRocketTargetAchived, RocketTargetAchived);
    EXPECT_HEARD(OnShowIconRockets, ShowIconRockets);
    EXPECT_HEARD(OnHideIconRockets, HideIconRockets);
    EXPECT_HEARD(OnHiddenIconRockets, HiddenIconRockets);
    EXPECT_HEARD(OnActivateIconFan, ActivateIconFan);
    EXPECT_HEARD(OnCollectedGoals, CollectedGoals);
    EXPECT_HEARD(OnShowWinEvent, ShowWinEvent);
    EXPECT_HEARD(OnHideWinEvent, HideWinEvent);
    EXPECT_HEARD(OnClickBackground, ClickBackground);
    EXPECT_HEARD(OnEnableButtonEventChristmas, EnableButtonEventChristmas);
    EXPECT_HEARD(OnDisableButtonEventChristmas, DisableButtonEventChristmas);
    EXPECT_HEARD(OnCheckToActivateChristmasBall, CheckToActivateChristmasBall);
    EXPECT_HEARD(OnDestinationChristmasBall, DestinationChristmasBall);
}

TEST(EveryEvent, OfEventsHolderPanelGameSceneMenuIsHeardWhenRaised) {
    using Bus = EventsHolderPanelGameSceneMenu;
    Samples samples;
    EXPECT_HEARD(OnChangeStateMenu, ChangeStateMenu);
    EXPECT_HEARD(OnPlayAnimationShow, PlayAnimationShow);
    EXPECT_HEARD(OnPlayAnimationHide, PlayAnimationHide);
    EXPECT_HEARD(OnEnableAllHiddenBlocks, EnableAllHiddenBlocks);
    EXPECT_HEARD(OnDisableAllHiddenBlocks, DisableAllHiddenBlocks);
    EXPECT_HEARD(OnCheckIfNeedToHideMenu, CheckIfNeedToHideMenu);
}

TEST(EveryEvent, OfEventsHolderMainMenuIsHeardWhenRaised) {
    using Bus = EventsHolderMainMenu;
    Samples samples;
    EXPECT_HEARD(OnActivateButtonSettings, ActivateButtonSettings);
    EXPECT_HEARD(OnActivateButtonLives, ActivateButtonLives);
    EXPECT_HEARD(OnActivateButtonMap, ActivateButtonMap);
    EXPECT_HEARD(OnActivateButtonStore, ActivateButtonStore);
    EXPECT_HEARD(OnActivateButtonTeams, ActivateButtonTeams);
    EXPECT_HEARD(OnUpdatedLevelNumber, UpdatedLevelNumber);
}

TEST(EveryEvent, OfEventsHolderMenuLayoutsIsHeardWhenRaised) {
    using Bus = EventsHolderMenuLayouts;
    Samples samples;
    EXPECT_HEARD(OnOpenLayoutSettings, OpenLayoutSettings);
    EXPECT_HEARD(OnOpenLayoutLives, OpenLayoutLives);
    EXPECT_HEARD(OnOpenLayoutMap, OpenLayoutMap);
    EXPECT_HEARD(OnOpenLayoutStore, OpenLayoutStore);
    EXPECT_HEARD(OnOpenLayoutTeams, OpenLayoutTeams);
    EXPECT_HEARD(OnOpenedLayoutByIndex, OpenedLayoutByIndex);
    EXPECT_HEARD(OnBeginDragLayouts, BeginDragLayouts);
    EXPECT_HEARD(OnDragLayouts, DragLayouts);
    EXPECT_HEARD(OnEndDragLayouts, EndDragLayouts);
    EXPECT_HEARD(OnUpdatedSliderPosition, UpdatedSliderPosition);
    EXPECT_HEARD(OnOffsetMainLayout, OffsetMainLayout);
}

// Several names recur on EventsHolderAdditionalLayouts, among them EnableCanvas, ShowBackground
// and ClickButtonClose. The Bus alias decides which class is meant, so a block of lines copied
// between the two tests can compile and yet test the other bus.
TEST(EveryEvent, OfEventsHolderPopUpLayoutsIsHeardWhenRaised) {
    using Bus = EventsHolderPopUpLayouts;
    Samples samples;
    EXPECT_HEARD(OnEnableCanvas, EnableCanvas);
    EXPECT_HEARD(OnDisableCanvas, DisableCanvas);
    EXPECT_HEARD(OnShowBackground, ShowBackground);
    EXPECT_HEARD(OnHideBackground, HideBackground);
    EXPECT_HEARD(OnClickBackground, ClickBackground);
    EXPECT_HEARD(OnClickButtonClose, ClickButtonClose);
    EXPECT_HEARD(OnClickButtonHider, ClickButtonHider);
    EXPECT_HEARD(OnClickButtonWinStreak, ClickButtonWinStreak);
    EXPECT_HEARD(OnOpenLayoutOutOfLevel, OpenLayoutOutOfLevel);
    EXPECT_HEARD(OnOpenLayoutUpdate, OpenLayoutUpdate);
    EXPECT_HEARD(OnOpenLayoutTerms, OpenLayoutTerms);
    EXPECT_HEARD(OnOpenLayoutPlay, OpenLayoutPlay);
    EXPECT_HEARD(OnOpenLayoutLevelGoals, OpenLayoutLevelGoals);
    EXPECT_HEARD(OnCloseLayoutLevelGoals, CloseLayoutLevelGoals);
    EXPECT_HEARD(OnOpenLayoutRetry, OpenLayoutRetry);
    EXPECT_HEARD(OnOpenLayoutWinStreak, OpenLayoutWinStreak);
    EXPECT_HEARD(OnOpenLayoutBuyLives, OpenLayoutBuyLives);
    EXPECT_HEARD(OnOpenLayoutBuyBoostersLine, OpenLayoutBuyBoostersLine);
    EXPECT_HEARD(OnOpenLayoutBuyBoostersCross, OpenLayoutBuyBoostersCross);
    EXPECT_HEARD(OnOpenLayoutBuyBoostersMine, OpenLayoutBuyBoostersMine);
    EXPECT_HEARD(OnOpenLayoutBuyPowerUpsPistole, OpenLayoutBuyPowerUpsPistole);
    EXPECT_HEARD(OnOpenLayoutBuyPowerUpsRockets, OpenLayoutBuyPowerUpsRockets);
    EXPECT_HEARD(OnOpenLayoutBuyPowerUpsFan, OpenLayoutBuyPowerUpsFan);
    EXPECT_HEARD(OnOpenLayoutLostConnection, OpenLayoutLostConnection);
    EXPECT_HEARD(OnOpenLayoutGiftTime, OpenLayoutGiftTime);
    EXPECT_HEARD(OnOpenLayoutLeave, OpenLayoutLeave);
    EXPECT_HEARD(OnOpenLayoutChristmas, OpenLayoutChristmas);
    EXPECT_HEARD(OnWantBuyBoostersLine, WantBuyBoostersLine);
    EXPECT_HEARD(OnWantBuyBoostersCross, WantBuyBoostersCross);
    EXPECT_HEARD(OnWantBuyBoostersMine, WantBuyBoostersMine);
    EXPECT_HEARD(OnEndWinStreakIndicator, EndWinStreakIndicator);
}

TEST(EveryEvent, OfEventsHolderAdditionalLayoutsIsHeardWhenRaised) {
    using Bus = EventsHolderAdditionalLayouts;
    Samples samples;
    EXPECT_HEARD(OnEnableCanvas, EnableCanvas);
    EXPECT_HEARD(OnDisableCanvas, DisableCanvas);
    EXPECT_HEARD(OnShowBackground, ShowBackground);
    EXPECT_HEARD(OnHideBackground, HideBackground);
    EXPECT_HEARD(OnClickBackground, ClickBackground);
    EXPECT_HEARD(OnClickButtonBack, ClickButtonBack);
    EXPECT_HEARD(OnClickButtonClose, ClickButtonClose);
    EXPECT_HEARD(OnOpenLayoutStore, OpenLayoutStore);
    EXPECT_HEARD(OnOpenLayoutGift, OpenLayoutGift);
    EXPECT_HEARD(OnOpenLayoutTutorial, OpenLayoutTutorial);
    EXPECT_HEARD(OnOpenLayoutTutorialWithIcons, OpenLayoutTutorialWithIcons);
    EXPECT_HEARD(OnOpenLayoutChristmas, OpenLayoutChristmas);
    EXPECT_HEARD(OnOpenLayoutChristmasGiftBox, OpenLayoutChristmasGiftBox);
}

TEST(EveryEvent, OfEventsHolderLayoutsIsHeardWhenRaised) {
    using Bus = EventsHolderLayouts;
    Samples samples;
    EXPECT_HEARD(OnOpenedLayout, OpenedLayout);
    EXPECT_HEARD(OnClosedLayout, ClosedLayout);
    EXPECT_HEARD(OnPassLayoutPrevious, PassLayoutPrevious);
    EXPECT_HEARD(OnOpenLayoutPrevious, OpenLayoutPrevious);
    EXPECT_HEARD(OnClosedLayoutChristmasGiftBox, ClosedLayoutChristmasGiftBox);
}

TEST(EveryEvent, OfEventsHolderBlockerIsHeardWhenRaised) {
    using Bus = EventsHolderBlocker;
    Samples samples;
    EXPECT_HEARD(OnActivateBlocker, ActivateBlocker);
    EXPECT_HEARD(OnDeactivateBlocker, DeactivateBlocker);
    EXPECT_HEARD(OnResetClickType, ResetClickType);
    EXPECT_HEARD(OnSetClickTypeWinEvent, SetClickTypeWinEvent);
}

// Each sound has its own event, and the hearer is attached to one at a time, so a new sound needs
// a line of its own here to be covered.
TEST(EveryEvent, OfEventsHolderAudioIsHeardWhenRaised) {
    using Bus = EventsHolderAudio;
    Samples samples;
    EXPECT_HEARD(OnLayoutPopUp, LayoutPopUp);
    EXPECT_HEARD(OnWin, Win);
    EXPECT_HEARD(OnBuySuccessful, BuySuccessful);
    EXPECT_HEARD(OnButton, Button);
    EXPECT_HEARD(OnRope, Rope);
    EXPECT_HEARD(OnGoal, Goal);
    EXPECT_HEARD(OnWonStar, WonStar);
    EXPECT_HEARD(OnPrizeChest, PrizeChest);
    EXPECT_HEARD(OnChristmasBox, ChristmasBox);
    EXPECT_HEARD(OnPowerUpPistol, PowerUpPistol);
    EXPECT_HEARD(OnPowerUpRockets, PowerUpRockets);
    EXPECT_HEARD(OnPowerUpFan, PowerUpFan);
    EXPECT_HEARD(OnPlayableObjectRopedBall, PlayableObjectRopedBall);
    EXPECT_HEARD(OnPlayableObjectBarrel, PlayableObjectBarrel);
    EXPECT_HEARD(OnPlayableObjectBottle, PlayableObjectBottle);
    EXPECT_HEARD(OnPlayableObjectCoral, PlayableObjectCoral);
    EXPECT_HEARD(OnPlayableObjectFlower, PlayableObjectFlower);
    EXPECT_HEARD(OnPlayableObjectFugu, PlayableObjectFugu);
    EXPECT_HEARD(OnPlayableObjectIced, PlayableObjectIced);
    EXPECT_HEARD(OnPlayableObjectPearlShell, PlayableObjectPearlShell);
    EXPECT_HEARD(OnPlayableObjectSnailShell, PlayableObjectSnailShell);
    EXPECT_HEARD(OnPlayableObjectSeaUrchin, PlayableObjectSeaUrchin);
    EXPECT_HEARD(OnPlayableObjectStar, PlayableObjectStar);
    EXPECT_HEARD(OnPlayableObjectStone, PlayableObjectStone);
    EXPECT_HEARD(OnPlayableObjectTreasure, PlayableObjectTreasure);
    EXPECT_HEARD(OnPlayableObjectWood, PlayableObjectWood);
    EXPECT_HEARD(OnEffectChecker, EffectChecker);
    EXPECT_HEARD(OnEffectExplosion, EffectExplosion);
}

// This event is a member of an object and not of a static bus, so the macro does not fit. The
// hearer needs no Unsubscribe: its subscription belongs to the local asset, and nothing raises the
// event after the comparison.
TEST(EveryEvent, OfCommonObjectEventHolderIsHeardWhenRaised) {
    CommonObjectEventHolder asset;
    std::vector<std::string> heard;
    asset.OnCommonObjectRemoved.Subscribe([&heard](std::string id) { heard.push_back(id); });
    asset.CommonObjectRemovedMethod("Chest");
    // Comparing whole lists checks the count and the text together; a second delivery would give
    // two entries.
    EXPECT_EQ(heard, std::vector<std::string>{"Chest"});
}

// Both hearers write to one list with different prefixes, so the list shows which event fired, how
// often and in what order.
TEST(EventsHolderPlayableObjectRemoval, KindFormReachesOnlyTheKindHearers) {
    support::HeadlessHarness harness;
    engine::GameObject& ball = engine::CreateGameObject("ball");
    std::vector<std::string> heard;
    // Named delegates, because the same ones are passed to Unsubscribe at the end.
    const Delegate<void(engine::GameObject*, std::string)> byText(
        [&heard](engine::GameObject*, std::string id) { heard.push_back("text " + id); });
    const Delegate<void(engine::GameObject*, PrefabName)> byKind(
        [&heard](engine::GameObject*, PrefabName kind) {
            // Turns the kind back into text, so BallRed is recorded as "kind BallRed" and can
            // share a list with the text hearer.
            heard.push_back("kind " + PrefabNameToString(kind));
        });
    EventsHolderPlayableObject::OnPlayableRemoved.Subscribe(byText);
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(byKind);

    // Adds "kind BallRed" only. If the kind form also raised the text event, an extra "text
    // BallRed" would appear and the list would hold three entries.
    EventsHolderPlayableObject::PlayableObjectRemoved(&ball, PrefabName::BallRed);
    EventsHolderPlayableObject::PlayableObjectRemoved(&ball, std::string("BallRed"));

    // The two events outlive this test while the list does not, so both hearers must go. A
    // leftover would also break the HasSubscribers check made for these same events in the bus
    // test above.
    EventsHolderPlayableObject::OnPlayableRemoved.Unsubscribe(byText);
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Unsubscribe(byKind);
    // Exactly two entries in the order of the two calls: neither form reaches the other's hearer.
    EXPECT_EQ(heard, (std::vector<std::string>{"kind BallRed", "text BallRed"}));
}

}  // namespace
