#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "field/BallGroupSearch.h"

using Candidate = BallGroupSearch::Candidate;
using P = PrefabName;

TEST(BallGroupSearch, FindsTheChainedGroupOfTheKindAndSkipsClaimedOnes) {
    // Two reds in reach of the start, one red chained behind them, one red behind a claimed red, a blue.
    const std::vector<Candidate> candidates{
        {{1.0f, 0.0f}, P::BallRed, true},  {{2.0f, 0.0f}, P::BallRed, true},
        {{0.0f, 1.0f}, P::BallRed, true},  {{-1.0f, 0.0f}, P::BallRed, false},
        {{-2.0f, 0.0f}, P::BallRed, true}, {{0.0f, -1.0f}, P::BallBlue, true},
        {{9.0f, 9.0f}, P::BallRed, true},
    };
    BallGroupSearch search;
    std::vector<int> members = search.Find(candidates, {0.0f, 0.0f}, P::BallRed, 1.35f);
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, (std::vector<int>{0, 1, 2}));
}

TEST(BallGroupSearch, AWideSpreadFieldStillFindsNeighboursAcrossCells) {
    // Far-apart clusters make the grid coarsen; neighbours across a cell edge are still found.
    std::vector<Candidate> candidates{{{-500.0f, -500.0f}, P::BallRed, true},
                                      {{500.0f, 500.0f}, P::BallRed, true}};
    for (int i = 0; i < 10; ++i)
        candidates.push_back({{static_cast<float>(i) * 1.3f, 0.0f}, P::BallGreen, true});
    BallGroupSearch search;
    EXPECT_EQ(search.Find(candidates, {-1.3f, 0.0f}, P::BallGreen, 1.35f).size(), 10u);
    EXPECT_TRUE(search.Find({}, {0.0f, 0.0f}, P::BallGreen, 1.35f).empty());
}

TEST(BallGroupSearch, EndsForPositionsAtTheEdgeOfTheNumberLineAndNeverJoinsThem) {
    const float huge = 3e38f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<Candidate> candidates{
        {{huge, huge}, P::BallRed, true}, {{-huge, -huge}, P::BallRed, true}, {{nan, 0.0f}, P::BallRed, true},
        {{0.0f, inf}, P::BallRed, true},  {{1.0f, 0.0f}, P::BallRed, true},
    };
    BallGroupSearch search;
    EXPECT_EQ(search.Find(candidates, {0.0f, 0.0f}, P::BallRed, 1.35f), (std::vector<int>{4}));
    // A start off the number line reaches nothing; a start at the far corner reaches its own neighbour only.
    EXPECT_TRUE(search.Find(candidates, {nan, nan}, P::BallRed, 1.35f).empty());
    candidates.push_back({{huge, huge - 1e32f}, P::BallRed, true});
    EXPECT_EQ(search.Find(candidates, {huge, huge}, P::BallRed, 1.35f), (std::vector<int>{0}));
}
