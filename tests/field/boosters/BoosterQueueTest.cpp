/*
 * Follows boosters from a hit to their removal, watching the shared list of exploding boosters
 * together with the touch state. A tap turns taps off; they return once the list has emptied, and
 * the save, the score and the booster's own removal come after that. The tests stop the clock
 * partway, at 0.3 seconds, to look at a booster that has exploded or waits in the list, and then
 * run on to see the end. Others take boosters away early, leave out their clips or refuse the tap,
 * and expect taps to be on in the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/player/AccessorPlayerData.h"
#include "app/score/AccessorScoreForObjectData.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/anim/AnimationCurve.h"
#include "field/NormalColoredBallObject.h"
#include "field/PlacedField.h"
#include "field/boosters/BoosterCross.h"
#include "field/boosters/BoosterRow.h"
#include "level/FieldRun.h"
#include "play/PlayableObjectSpawner.h"
#include "play/ScoreCalculator.h"
#include "play/TouchSystemPlayableObject.h"

using field_test::PlacedField;
using field_test::RemovedRecorder;
using P = PrefabName;
using TouchState = TouchSystemPlayableObject::TouchState;

namespace {

// Compares addresses, so two boosters of one kind are told apart, and an entry that resolves to
// null matches nothing.
bool InQueue(const IFieldObject& booster) {
    for (const auto& entry : FieldObjectBoosterAbstract::BoostersToExplode()) {
        if (entry.Get() == &booster) return true;
    }
    return false;
}

// The save requests, score changes and removals, in order, each with the touch state it met.
class Sequence {
public:
    // The delegates capture this object's address, so it has to stay where it was built for as
    // long as it is subscribed.
    Sequence()
        : _save([this]() { Note("save"); }),
          _score([this](int amount) { Note("score " + std::to_string(amount)); }),
          _removed(
              [this](engine::GameObject*, PrefabName kind) { Note("removed " + PrefabNameToString(kind)); }) {
        EventsHolderPlayerData::OnPlayerProgressSaveRequest.Subscribe(_save);
        EventsHolderPlayerData::OnScoreAmountChanged.Subscribe(_score);
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(_removed);
    }
    // The event holders are static and outlive the test's local object; a delegate left subscribed
    // would later write into a destroyed one.
    ~Sequence() {
        EventsHolderPlayerData::OnPlayerProgressSaveRequest.UnsubscribeAll(_save);
        EventsHolderPlayerData::OnScoreAmountChanged.UnsubscribeAll(_score);
        EventsHolderPlayableObject::OnPlayableRemovedEnum.UnsubscribeAll(_removed);
    }
    std::vector<std::string> steps;

private:
    // Reads the touch state at the moment the event arrives, which is how the order between taps
    // coming back and the events becomes visible. A save heard after taps return is noted as "save
    // (taps on)".
    void Note(const std::string& what) {
        const bool on = TouchSystemPlayableObject::TouchStateCurrent() == TouchState::TappingOn;
        steps.push_back(what + (on ? " (taps on)" : " (taps off)"));
    }
    // Kept as members because the destructor needs the same delegates again to unsubscribe them.
    Delegate<void()> _save;
    Delegate<void(int)> _score;
    Delegate<void(engine::GameObject*, PrefabName)> _removed;
};

}  // namespace

TEST(BoosterQueue, TapsComeBackOnWhenTheExplodingListEmptiesBeforeTheScoreAndTheRemoval) {
    PlacedField field;
    auto& booster = field.PlaceAs<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    field.Place(P::BallRed, 3.0f, 2.0f);
    const int ballScore = ScoreCalculator::Calc(P::BallRed, 1, true);
    ASSERT_GT(ballScore, 0);
    // Starts from a known state, so the switch to off after the tap is the tap's own doing.
    TouchSystemPlayableObject::ActivateStateTappingOn();

    EXPECT_TRUE(booster.ObjectHitByUser(0.0f)) << "a tap on a booster spends a move";
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOff);
    field.Run().Harness().RunSeconds(0.3);
    EXPECT_TRUE(InQueue(booster)) << "it exploded and waits for its clip's end";
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOff);
    // Starts listening only now, between the explosion and the end of the clip, so that just the
    // closing steps are recorded.
    Sequence sequence;
    field.Run().Harness().RunSeconds(0.5);

    EXPECT_TRUE(FieldObjectBoosterAbstract::BoostersToExplode().empty());
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOn);
    // Checked besides the state itself: a count left above zero would mean that some request to
    // turn taps off was never given back.
    EXPECT_EQ(TouchSystemPlayableObject::CounterStatesTappingOff(), 0);
    const std::vector<std::string> expected{"save (taps on)",
                                            "score " + std::to_string(ballScore) + " (taps on)",
                                            "removed BoosterRow (taps on)"};
    // The ball's own removal came at the explosion, before the recording began; a save the ball's goal asked
    // for may come before.
    ASSERT_GE(sequence.steps.size(), expected.size());
    // Compares the last three steps only, which lets extra saves come earlier. The size check
    // before it keeps end() - 3 inside the vector.
    EXPECT_EQ(std::vector<std::string>(sequence.steps.end() - 3, sequence.steps.end()), expected);
}

// The row's band ends at y 4 and the ball stands at y 5, so its removal can only come from the
// cross. That makes the ball the sign of whether the cross has gone off yet.
TEST(BoosterQueue, ARayReachingAnotherBoosterClaimsAndQueuesItAndItExplodesOnlyAtTheFirstOnesEnd) {
    PlacedField field;
    auto& row = field.PlaceAs<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    auto& cross = field.PlaceAs<BoosterCross>(P::BoosterCross, 4.0f, 2.0f);
    NormalColoredBallObject& behindCross =
        field.Place(P::BallGreen, 4.0f, 5.0f);  // only the cross reaches it
    RemovedRecorder removed;
    const int scoreBefore = AccessorPlayerData::Score();

    ASSERT_TRUE(row.ObjectHitByUser(0.0f));
    field.Run().Harness().RunSeconds(0.3);
    EXPECT_TRUE(cross.IsInUse()) << "claimed by the ray";
    EXPECT_TRUE(InQueue(cross));
    EXPECT_TRUE(cross.IsActiveOnScene()) << "queued, not hit: it has not gone off";
    EXPECT_EQ(removed.CountOf(&behindCross.GetGameObject()), 0);

    // At 0.6 seconds in all, the row has ended and left the field. The list is not empty yet,
    // because the cross has begun its own explosion, so taps stay off.
    field.Run().Harness().RunSeconds(0.3);
    EXPECT_EQ(removed.CountOf(&row.GetGameObject()), 1);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOff)
        << "the cross still explodes";
    field.Run().Harness().RunSeconds(1.0);

    EXPECT_EQ(removed.CountOf(&cross.GetGameObject()), 1);
    EXPECT_EQ(removed.CountOf(&behindCross.GetGameObject()), 1);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOn);
    // The chained cross brings two amounts for itself, its calculated score and its object score.
    // The tapped row brings none, so the whole gain is these two plus the green ball.
    const int crossScore = ScoreCalculator::Calc(P::BoosterCross, 1, true) +
                           AccessorScoreForObjectData::GetScoreForObject(P::BoosterCross);
    EXPECT_EQ(AccessorPlayerData::Score() - scoreBefore,
              crossScore + ScoreCalculator::Calc(P::BallGreen, 1, true));
}

TEST(BoosterQueue, AQueuedBoosterTakenOffTheFieldDoesNotKeepTapsOff) {
    PlacedField field;
    auto& row = field.PlaceAs<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    auto& cross = field.PlaceAs<BoosterCross>(P::BoosterCross, 4.0f, 2.0f);
    ASSERT_TRUE(row.ObjectHitByUser(0.0f));
    field.Run().Harness().RunSeconds(0.3);
    // The removal below has to catch the cross while it is still waiting; without this check the
    // test could pass for a cross that was never queued.
    ASSERT_TRUE(InQueue(cross));

    // A stage clearing takes it away while it waits.
    PlayableObjectSpawner::Require().RemoveFromScene(cross.GetGameObject(), P::BoosterCross, P::Non, 0.0f);
    field.Run().Harness().RunSeconds(1.0);

    // The cross never explodes here, so nothing but its removal can take it off the list. An entry
    // left behind would keep the list from emptying, and taps would stay off.
    EXPECT_TRUE(FieldObjectBoosterAbstract::BoostersToExplode().empty());
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOn);
}

TEST(BoosterQueue, ATappedBoosterTakenOffTheFieldBeforeItExplodesGivesTapsBack) {
    PlacedField field;
    auto& row = field.PlaceAs<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    ASSERT_TRUE(row.ObjectHitByUser(0.0f));
    ASSERT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOff);
    // Since the row is not in the list yet, taps cannot come back through the list emptying; they
    // have to be returned by the removal itself.
    ASSERT_FALSE(InQueue(row)) << "it has not exploded yet";

    PlayableObjectSpawner::Require().RemoveFromScene(row.GetGameObject(), P::BoosterRow, P::Non, 0.0f);
    field.Run().Harness().RunSeconds(1.0);

    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOn);
    // The tap's single request to turn taps off must be given back once, leaving the count at
    // zero.
    EXPECT_EQ(TouchSystemPlayableObject::CounterStatesTappingOff(), 0);
}

TEST(BoosterQueue, ABoosterWithoutClipsStillExplodesAndGivesTapsBack) {
    PlacedField field;
    auto& booster = field.PlaceAs<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    NormalColoredBallObject& ball = field.Place(P::BallBlue, 2.0f, 2.0f);
    // Sets the row up again with empty clip arguments and a null, before the hit. With no clip
    // whose end could be awaited, the booster still has to finish on its own.
    booster.Construct(1, 0.02f, 0.01f, engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.5f), {}, {},
                      nullptr);
    RemovedRecorder removed;

    booster.ObjectHit(0.0f);
    field.Run().Harness().RunSeconds(0.5);

    EXPECT_EQ(removed.CountOf(&ball.GetGameObject()), 1);
    EXPECT_EQ(removed.CountOf(&booster.GetGameObject()), 1);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOn);
}

TEST(BoosterQueue, ARefusedTapSpendsNoMoveAndLeavesTapsAlone) {
    PlacedField field;
    auto& booster = field.PlaceAs<BoosterRow>(P::BoosterRow, 0.0f, 2.0f);
    booster.SetIsInUse(true);  // claimed by a ray already
    // Taps are on before the refused tap, so any switch to off would show below.
    TouchSystemPlayableObject::ActivateStateTappingOn();

    // A false result means no move is spent, unlike the accepted tap, which returns true.
    EXPECT_FALSE(booster.ObjectHitByUser(0.0f));
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(), TouchState::TappingOn);
}
