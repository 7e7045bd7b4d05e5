// The frame's own cost: update callbacks and routine resumes, with nothing else in the scene.
#include <benchmark/benchmark.h>

#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

// One component serves both benchmarks, through Update in the first and Loop in the second; the
// counter gives both the same tiny amount of work.
class Ticker final : public engine::Component {
public:
    void Update() override { ++_ticks; }
    // Never finishes: a resume adds one tick and suspends again at NextFrame, so a frame costs one
    // resume per started routine.
    engine::Routine Loop() {
        for (;;) {
            co_await engine::NextFrame();
            ++_ticks;
        }
    }

private:
    uint64_t _ticks = 0;
};

void UpdateCallbacks(benchmark::State& state) {
    support::HeadlessHarness harness;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine::CreateGameObject("Ticker").AddComponent<Ticker>();
    // Untimed, so work done once for new components stays out of the measured frames.
    harness.RunFrames(2);
    for (auto _ : state) harness.Runtime().Frame();
    state.SetItemsProcessed(state.iterations() * count);
    // kIsRate divides the count by the time and kInvert turns the result over, giving seconds per
    // callback: 10000 callbacks in a 50 us frame come out as 5 ns.
    state.counters["ns_per_callback"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}
BENCHMARK(UpdateCallbacks)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RoutineResumes(benchmark::State& state) {
    support::HeadlessHarness harness;
    const int count = static_cast<int>(state.range(0));
    // All the tickers share this one object, so the frame carries many routines but hardly any
    // objects.
    engine::GameObject& holder = engine::CreateGameObject("Holder");
    for (int i = 0; i < count; ++i) {
        auto& ticker = holder.AddComponent<Ticker>();
        ticker.SetEnabled(false);  // routines only: no update callbacks
        ticker.StartCoroutine(ticker.Loop());
    }
    harness.RunFrames(2);
    for (auto _ : state) harness.Runtime().Frame();
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}
BENCHMARK(RoutineResumes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
