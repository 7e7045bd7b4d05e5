/*
 * Checks the range rules and repeatability of RandomSource, using fixed seeds so that each run
 * draws the same values. Integer ranges leave out their upper bound, float ranges may reach it,
 * and queued scripted values are used up before generated ones.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/runtime/RandomSource.h"

namespace {

TEST(Random, IntegerRangesExcludeTheUpperBoundAndCoverTheRest) {
    engine::RandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The possible values are -2, -1, 0, 1 and 2; 2000 draws are ample to meet all five.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.Range(4, 4), 4) << "an empty range gives its lower bound";
}

TEST(Random, FloatRangesIncludeBothBounds) {
    engine::RandomSource random(7);
    for (int i = 0; i < 2000; ++i) {
        float v = random.Range(0.5f, 1.5f);
        ASSERT_GE(v, 0.5f);
        ASSERT_LE(v, 1.5f);
    }
}

TEST(Random, SameSeedSameSequenceAndScriptedValuesComeFirst) {
    engine::RandomSource a(42), b(42);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    a.ScriptInts({7, 99});
    a.ScriptFloats({0.25f});
    // The integer queue is read in order: 7 fits the range as it is, and 99 becomes 9, the largest
    // value below the excluded bound 10.
    EXPECT_EQ(a.Range(0, 10), 7);
    EXPECT_EQ(a.Range(0, 10), 9) << "scripted values are clamped into the range";
    EXPECT_EQ(a.Range(0.0f, 1.0f), 0.25f);
}

}  // namespace
