/*
 * Exercises small helpers on literal inputs: paired sorting, curve discretisation, spline copying,
 * string cutting, removal from maps by value, random draws and level lookup. Most tests call a
 * helper directly and need no runtime; the random and level bank tests build a HeadlessHarness
 * first. Small local types such as Ramp, TestSpline and Curve offer just the operations that the
 * curve helpers call on them, so a helper that needs another operation will stop compiling here.
 */
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/banks/JSONBank.h"
#include "core/qel/CollectionTools.h"
#include "core/tools/CurveTools.h"
#include "core/tools/MagicTools.h"
#include "core/tools/RandomeGenerator.h"
#include "core/tools/ToolStrings.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/RandomSource.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

TEST(QuickSort, SortsItemsWithTheirKeys) {
    std::vector<std::string> items{"a", "b", "c"};
    std::vector<float> keys{0.5f, 0.2f, 0.9f};
    // Both containers are reordered in place: key 0.2 moves to the front and takes "b" with it.
    MagicTools::QuickSort(items, keys);
    EXPECT_EQ(keys, (std::vector<float>{0.2f, 0.5f, 0.9f}));
    EXPECT_EQ(items, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(QuickSort, EndsOnEqualKeysAndKeepsEveryItemWithItsKey) {
    std::array<int, 5> items{1, 2, 3, 4, 5};
    std::array<float, 5> keys{0.3f, 0.3f, 0.1f, std::numeric_limits<float>::quiet_NaN(), 0.3f};
    MagicTools::QuickSort(items, keys);
    // Key 0.1 brings item 3 to the front, the three 0.3 keys hold items 1, 2 and 5, and the NaN
    // key goes last with item 4.
    EXPECT_EQ(items, (std::array<int, 5>{3, 1, 2, 5, 4}));
    EXPECT_FLOAT_EQ(keys[0], 0.1f);
    EXPECT_FLOAT_EQ(keys[3], 0.3f);
    // NaN is unequal even to itself, so the keys are checked one by one and not as a whole array.
    EXPECT_TRUE(std::isnan(keys[4]));

    std::vector<int> none;
    std::vector<float> noKeys;
    MagicTools::QuickSort(none, noKeys);
    std::vector<float> oneKey{1.0f};
    // No items against one key is a size mismatch, which is refused, while the empty pair above is
    // accepted.
    EXPECT_THROW(MagicTools::QuickSort(none, oneKey), std::invalid_argument);
}

TEST(CurveTools, DiscretisesAConstantCurveAndFindsThePassedArea) {
    // Starts at -1 so that the check for 1 proves the total is overwritten and not added to.
    float total = -1.0f;
    const std::vector<float> cells =
        CurveTools::GetDiscretizedCurve(total, 0.25f, [](float) { return 1.0f; });
    EXPECT_EQ(cells, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_FLOAT_EQ(total, 1.0f);
    // Four cells have three steps between them, so 0.5 lands at 1.5 cells, and 1.5 * 0.25 is
    // 0.375.
    EXPECT_FLOAT_EQ(CurveTools::GetDiscretizedArrayPassedArea(0.5f, cells, total), 0.375f);
    EXPECT_FLOAT_EQ(CurveTools::GetDiscretizedArrayPassedArea(1.0f, cells, total), 1.0f);
    // A position below the range counts as 0.
    EXPECT_FLOAT_EQ(CurveTools::GetDiscretizedArrayPassedArea(-2.0f, cells, total), 0.0f);
    // Just under 1 the position is almost 3, giving three cells or 0.75; exactly 1 gives the
    // total, as checked above.
    EXPECT_NEAR(CurveTools::GetDiscretizedArrayPassedArea(0.9999999f, cells, total), 0.75f, 1e-6f);
}

// Stands in for a curve object: the discretiser takes either a plain callable, as in the test
// before, or something with Evaluate.
struct Ramp {
    float Evaluate(float time) const { return time; }
};

TEST(CurveTools, SamplesAtAccumulatedTimesAndCountsCellsFromTheStep) {
    float total = 0.0f;
    const std::vector<float> cells = CurveTools::GetDiscretizedCurve(total, 0.01f, Ramp{});
    // A step of 0.01 must give 100 cells even though adding up 0.01f in floats does not land
    // exactly on 1.
    ASSERT_EQ(cells.size(), 100u);
    float tau = 0.0f;
    // Repeats the 99 additions that lead to the last sample time, so the expected value carries
    // the same rounding drift; 0.99f would not.
    for (int k = 0; k < 99; ++k) tau += 0.01f;
    EXPECT_FLOAT_EQ(cells[99], tau * 0.01f);
    EXPECT_FLOAT_EQ(CurveTools::GetCurveAreaArrayUntill(cells, 0), 0.0f);
    // The index is exclusive: 2 sums cells 0 and 1, and 0 sums nothing.
    EXPECT_FLOAT_EQ(CurveTools::GetCurveAreaArrayUntill(cells, 2), cells[0] + cells[1]);
}

TEST(CurveTools, BadStepsAndShortArraysAreClearErrors) {
    float total = 0.0f;
    // The last step is positive but would call for about 1e12 cells, so it is refused like zero,
    // negative and NaN steps.
    for (float step : {0.0f, -0.5f, std::numeric_limits<float>::quiet_NaN(), 1e-12f}) {
        EXPECT_THROW(CurveTools::GetDiscretizedCurve(total, step, Ramp{}), std::invalid_argument) << step;
    }
    const std::vector<float> one{0.5f};
    EXPECT_THROW(CurveTools::GetDiscretizedArrayPassedArea(0.5f, one, 0.5f), std::invalid_argument);
    // At position 1 the given total is returned, so a single cell is enough there, while a
    // position inside the range needs more.
    EXPECT_FLOAT_EQ(CurveTools::GetDiscretizedArrayPassedArea(1.0f, one, 0.5f), 0.5f);
}

// A spline with the point-list operations the clone uses.
struct TestSpline {
    struct Point {
        float position;
        int mode;
        float left;
        float right;
        // Memberwise equality lets the clone test compare whole point lists, tangents and modes
        // included.
        bool operator==(const Point&) const = default;
    };
    bool openEnded = false;
    std::vector<Point> points;

    void Clear() { points.clear(); }
    bool IsOpenEnded() const { return openEnded; }
    void SetIsOpenEnded(bool value) { openEnded = value; }
    int GetPointCount() const { return static_cast<int>(points.size()); }
    float GetPosition(int i) const { return points[static_cast<std::size_t>(i)].position; }
    void InsertPointAt(int i, float position) {
        // A new point starts with zero mode and tangents, so a clone that copied positions alone
        // would differ from its source.
        points.insert(points.begin() + i, Point{position, 0, 0.0f, 0.0f});
    }
    int GetTangentMode(int i) const { return points[static_cast<std::size_t>(i)].mode; }
    void SetTangentMode(int i, int mode) { points[static_cast<std::size_t>(i)].mode = mode; }
    float GetLeftTangent(int i) const { return points[static_cast<std::size_t>(i)].left; }
    void SetLeftTangent(int i, float v) { points[static_cast<std::size_t>(i)].left = v; }
    float GetRightTangent(int i) const { return points[static_cast<std::size_t>(i)].right; }
    void SetRightTangent(int i, float v) { points[static_cast<std::size_t>(i)].right = v; }
};

TEST(CurveTools, SplineCloneReplacesTheTargetAndSurvivesCopyingOntoItself) {
    TestSpline from{true, {{1.0f, 2, 0.5f, -0.5f}, {3.0f, 1, 0.1f, 0.2f}}};
    // Starts with a point and an open flag that differ from the source, so both have to be
    // replaced.
    TestSpline into{false, {{9.0f, 0, 0.0f, 0.0f}}};
    CurveTools::GetSplineClone(into, from);
    EXPECT_TRUE(into.openEnded);
    EXPECT_EQ(into.points, from.points);
    // Source and target are the same object here, so clearing the target before reading the source
    // would leave no points.
    CurveTools::GetSplineClone(from, from);
    EXPECT_EQ(from.points.size(), 2u);
}

TEST(CurveTools, LimitsKeysIntoTheRanges) {
    struct Key {
        float time;
        float value;
    };
    struct Curve {
        std::vector<Key> keys;
        // Hands out a copy, so limited keys reach the curve only through SetKeys.
        std::vector<Key> Keys() const { return keys; }
        void SetKeys(std::vector<Key> k) { keys = std::move(k); }
    } curve{{{-0.5f, 5.0f}, {0.5f, -1.0f}, {1.5f, 20000.0f}}};
    // Times are held to 0..1 and values to 0..9999: time -0.5 becomes 0, time 1.5 becomes 1, value
    // -1 becomes 0 and value 20000 becomes 9999.
    CurveTools::LimitAnimCurveKeyframeMinMaxThings(curve, 0.0f, 1.0f, 0.0f, 9999.0f);
    EXPECT_FLOAT_EQ(curve.keys[0].time, 0.0f);
    EXPECT_FLOAT_EQ(curve.keys[1].value, 0.0f);
    EXPECT_FLOAT_EQ(curve.keys[2].time, 1.0f);
    EXPECT_FLOAT_EQ(curve.keys[2].value, 9999.0f);
}

TEST(CutString, RemovesTheFirstOccurrenceOnly) {
    struct Row {
        const char* from;
        const char* cut;
        const char* expected;
    };
    // The rows cover a match, no match, a repeated match that loses just its first copy, and a cut
    // longer than the text.
    for (const Row& row :
         {Row{"Chest(Clone)", "(Clone)", "Chest"}, Row{"Chest", "(Clone)", "Chest"},
          Row{"A(Clone)(Clone)", "(Clone)", "A(Clone)"}, Row{"Ab", "Abc", "Ab"}, Row{"Ab", "", "Ab"}}) {
        EXPECT_EQ(ToolStrings::CutString(row.from, row.cut), row.expected) << row.from << " - " << row.cut;
    }
    EXPECT_EQ(ToolStrings::_wClone, "(Clone)");
}

TEST(CollectionTools, RemovesEveryKeyHoldingOneOfTheValues) {
    std::map<int, std::string> map{{1, "a"}, {2, "b"}, {3, "a"}, {4, "c"}};
    Qel::CollectionTools::RemoveFromDictionaryByValue(std::string("a"), map);
    EXPECT_EQ(map, (std::map<int, std::string>{{2, "b"}, {4, "c"}}));
    // The list form removes keys for several values at once, and "z", which no key holds, is
    // simply passed over.
    Qel::CollectionTools::RemoveFromDictionaryByValue({"b", "c", "z"}, map);
    EXPECT_TRUE(map.empty());
}

TEST(RandomeGenerator, DrawsBelowTheUpperBoundAndGivesMinForAnEmptyRange) {
    support::HeadlessHarness harness;
    bool sawTop = false;
    for (int i = 0; i < 300; ++i) {
        const int value = RandomeGenerator::GetRandomeValue(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        // 2 is the highest value allowed; with 300 even draws from three values, missing it is
        // practically impossible.
        sawTop = sawTop || value == 2;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_EQ(RandomeGenerator::GetRandomeValue(4, 4), 4);
    engine::Random::Source().ScriptInts({7});
    EXPECT_EQ(RandomeGenerator::GetRandomeValue(0, 10), 7) << "draws come from the engine's random source";
}

TEST(JSONBank, LevelNIsEntryNMinusOneAndOtherNumbersFindNothing) {
    support::HeadlessHarness harness;
    auto& bank = engine::CreateGameObject("levels").AddComponent<JSONBank>();
    // Entries of the two lists belong together by index, so level 1 reads index 0 of both.
    bank.m_JsonFiles = {"{\"gameLevel\":1}", "{\"gameLevel\":2}"};
    bank._path = {"Levels/Level 1.json", "Levels/Level 2.json"};
    ASSERT_NE(bank.LevelText(1), nullptr);
    EXPECT_EQ(*bank.LevelText(1), bank.m_JsonFiles[0]);
    EXPECT_EQ(*bank.LevelPath(2), "Levels/Level 2.json");
    // Levels count from 1, so 0 and 3 both fall outside the two entries and give null, not an
    // exception.
    EXPECT_EQ(bank.LevelText(0), nullptr);
    EXPECT_EQ(bank.LevelText(3), nullptr);
}

}  // namespace
