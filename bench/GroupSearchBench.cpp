// The group search of a tapped ball on a full field: 400 touching balls (a 20 × 20 lattice one ball apart,
// the reach of radius-0.5 balls), two colours. Each iteration does what a tap does: gathers the candidates
// from the balls' positions, then finds the largest group. Aim: under 50 µs.
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "field/BallGroupSearch.h"

namespace {

constexpr int Side = 20;
constexpr float Reach = 2.0f * 0.5f + 0.35f;

struct Ball {
    engine::Vector2 position;
    PrefabName kind;
};

// Halves: each colour one block of 200. Mixed: colours drawn at random (seeded), the largest group tapped.
std::vector<Ball> Field(bool halves) {
    std::mt19937 random(7);
    std::vector<Ball> balls;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const bool red = halves ? column < Side / 2 : (random() % 100) < 60;
            balls.push_back({{static_cast<float>(column), static_cast<float>(row)},
                             red ? PrefabName::BallRed : PrefabName::BallBlue});
        }
    }
    return balls;
}

std::vector<BallGroupSearch::Candidate> Gather(const std::vector<Ball>& balls) {
    std::vector<BallGroupSearch::Candidate> candidates;
    candidates.reserve(balls.size());
    for (const Ball& ball : balls) candidates.push_back({ball.position, ball.kind, true});
    return candidates;
}

// The ball whose group is the largest, and that group's size.
std::pair<size_t, size_t> LargestGroup(const std::vector<Ball>& balls) {
    BallGroupSearch search;
    std::pair<size_t, size_t> best{0, 0};
    for (size_t i = 0; i < balls.size(); ++i) {
        std::vector<BallGroupSearch::Candidate> candidates = Gather(balls);
        candidates[i].free = false;  // the tapped ball claims itself
        const size_t size = search.Find(candidates, balls[i].position, balls[i].kind, Reach).size() + 1;
        if (size > best.second) best = {i, size};
    }
    return best;
}

void GroupSearch(benchmark::State& state, bool halves) {
    const std::vector<Ball> balls = Field(halves);
    const auto [tapped, size] = LargestGroup(balls);
    BallGroupSearch search;
    for (auto _ : state) {
        std::vector<BallGroupSearch::Candidate> candidates = Gather(balls);
        candidates[tapped].free = false;
        benchmark::DoNotOptimize(search.Find(candidates, balls[tapped].position, balls[tapped].kind, Reach).data());
    }
    state.counters["group"] = static_cast<double>(size);
}

void BM_GroupSearchHalves(benchmark::State& state) { GroupSearch(state, true); }
void BM_GroupSearchMixed(benchmark::State& state) { GroupSearch(state, false); }

}  // namespace

BENCHMARK(BM_GroupSearchHalves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GroupSearchMixed)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
