/*
 * Lets pairs of boosters run on a placed field and reads from recorders what was spawned and what
 * was removed. One test goes through a table of pairs that must merge or stay apart; the other
 * hits a booster in the middle of its merge and expects the explosion to pass to the result. In
 * both, the recorders are created after the pair is placed, so the first recorded arrival can be
 * read as the merge result.
 */
#include <vector>

#include <gtest/gtest.h>

#include "field/PlacedField.h"
#include "field/boosters/FieldObjectBoosterAbstract.h"
#include "level/FieldRun.h"
#include "play/TouchSystemPlayableObject.h"

using field_test::PlacedField;
using field_test::RemovedRecorder;
using level_test::AddedRecorder;
using P = PrefabName;

namespace {

// Keeps the order and any duplicates, so a pair that merged twice would show up as two entries and
// fail the comparison with a single one.
std::vector<PrefabName> AddedBoosters(const AddedRecorder& added) {
    std::vector<PrefabName> kinds;
    for (const auto& entry : added.added) {
        if (entry.object->GetComponent<FieldObjectBoosterAbstract>() != nullptr) kinds.push_back(entry.kind);
    }
    return kinds;
}

}  // namespace

TEST(BoosterMerge, TwoBoostersOfOneTypeWithinTheirSummedReachBecomeOneBiggerBooster) {
    // A distance equal to the summed reach still merges: row 1 and row 3 give 1.4 + 1.75 = 3.15,
    // while 3.3 is too far. Row 1 with row 3 gives row 3 again, as there is no bigger result to
    // expect.
    struct Case {
        PrefabName first;
        PrefabName second;
        float distance;
        PrefabName result;  // Non: they stay apart
    };
    // Default reaches: rows 1.4, 1.7, 1.75; crosses 1.75, 1.9, 2.1; mines none.
    for (const Case& c : {Case{P::BoosterRow, P::BoosterRow3, 3.15f, P::BoosterRow3},
                          Case{P::BoosterRow, P::BoosterRow3, 3.3f, P::Non},
                          Case{P::BoosterRow, P::BoosterRow, 2.0f, P::BoosterRow2},
                          Case{P::BoosterCross, P::BoosterCross2, 3.0f, P::BoosterCross3},
                          Case{P::BoosterRow, P::BoosterCross, 1.5f, P::Non},
                          Case{P::BoosterMine, P::BoosterMine, 1.0f, P::Non}}) {
        SCOPED_TRACE(PrefabNameToString(c.first) + " + " + PrefabNameToString(c.second));
        // Built anew for each case, so boosters left from one pair cannot merge with the next.
        PlacedField field;
        // The pair stands evenly around x 0, which is why the result is later expected near 0.
        auto& first = field.PlaceAs<FieldObjectBoosterAbstract>(c.first, -c.distance / 2.0f, 2.0f);
        auto& second = field.PlaceAs<FieldObjectBoosterAbstract>(c.second, c.distance / 2.0f, 2.0f);
        AddedRecorder added;
        RemovedRecorder removed;

        field.Run().Harness().RunSeconds(1.5);

        if (c.result == P::Non) {
            EXPECT_TRUE(AddedBoosters(added).empty());
            EXPECT_TRUE(removed.removed.empty());
            // Neither may stay claimed by a merge that did not happen.
            EXPECT_FALSE(first.IsInUse());
            EXPECT_FALSE(second.IsInUse());
            continue;
        }
        EXPECT_EQ(AddedBoosters(added), std::vector<PrefabName>{c.result})
            << "one merge, however often they tick";
        EXPECT_EQ(removed.CountOf(&first.GetGameObject()), 1);
        EXPECT_EQ(removed.CountOf(&second.GetGameObject()), 1);
        const engine::Vector3 at = added.added.front().object->GetTransform().Position();
        EXPECT_NEAR(at.x, 0.0f, 0.5f) << "the two meet between their places";
    }
}

TEST(BoosterMerge, AHitWhileMergingLandsOnTheMergeResult) {
    PlacedField field;
    auto& first = field.PlaceAs<FieldObjectBoosterAbstract>(P::BoosterRow, -1.0f, 2.0f);
    auto& second = field.PlaceAs<FieldObjectBoosterAbstract>(P::BoosterRow, 1.0f, 2.0f);
    AddedRecorder added;
    RemovedRecorder removed;
    // Steps single frames to stop as soon as combining shows; a longer run could finish the merge
    // before the hit is made.
    for (int frame = 0; frame < 60 && !second.IsCombining(); ++frame) field.Run().Harness().RunFrames(1);
    ASSERT_TRUE(second.IsCombining());

    second.ObjectHit(0.0f);
    EXPECT_TRUE(second.WillExplodeAfterCombining()) << "noted, not exploded";
    // Had the hit exploded the booster at once, it would be in this list.
    EXPECT_TRUE(FieldObjectBoosterAbstract::BoostersToExplode().empty());
    field.Run().Harness().RunSeconds(2.0);

    ASSERT_EQ(AddedBoosters(added), std::vector<PrefabName>{P::BoosterRow2});
    engine::GameObject* merged = added.added.front().object;
    // The merged booster is never hit here, so its removal shows that the noted hit was carried
    // over to it.
    EXPECT_EQ(removed.CountOf(merged), 1) << "the result exploded and left";
    EXPECT_EQ(removed.CountOf(&first.GetGameObject()), 1);
    EXPECT_EQ(TouchSystemPlayableObject::TouchStateCurrent(),
              TouchSystemPlayableObject::TouchState::TappingOn);
}
