// A bus raise against its reference, a bare loop over std::function: the price of the snapshot, handler
// identity and the liveness check of component subscribers. The raise benchmarks print ratio_to_bare.
#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/events/Event.h"
#include "engine/scene/Objects.h"
#include "support/HeadlessHarness.h"

namespace {

class Counter final : public engine::Component {
public:
    void Hear(int value) { _sum += value; }
    int64_t Sum() const { return _sum; }

private:
    int64_t _sum = 0;
};

// ns per call of the bare loop, by subscriber count, filled by the reference benchmark that runs first.
std::map<int64_t, double>& BareNanoseconds() {
    static std::map<int64_t, double> ns;
    return ns;
}

std::vector<Counter*> MakeCounters(int count) {
    std::vector<Counter*> counters;
    for (int i = 0; i < count; ++i)
        counters.push_back(&engine::CreateGameObject("c").AddComponent<Counter>());
    return counters;
}

template <class Body>
double TimeLoop(benchmark::State& state, Body body) {
    const auto start = std::chrono::steady_clock::now();
    int64_t rounds = 0;
    for (auto _ : state) {
        body(static_cast<int>(rounds++ & 7));
    }
    const double elapsed =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return rounds > 0 ? elapsed / static_cast<double>(rounds) : 0.0;
}

void BareFunctionLoop(benchmark::State& state) {
    support::HeadlessHarness harness;
    std::vector<std::function<void(int)>> handlers;
    for (Counter* counter : MakeCounters(static_cast<int>(state.range(0)))) {
        handlers.emplace_back([counter](int value) { counter->Hear(value); });
    }
    BareNanoseconds()[state.range(0)] = TimeLoop(state, [&](int value) {
        for (const auto& handler : handlers) handler(value);
        benchmark::ClobberMemory();
    });
}

void EventRaise(benchmark::State& state) {
    support::HeadlessHarness harness;
    Event<int> event;
    for (Counter* counter : MakeCounters(static_cast<int>(state.range(0))))
        event.Subscribe(counter, &Counter::Hear);
    const double ns = TimeLoop(state, [&](int value) {
        event.Raise(value);
        benchmark::ClobberMemory();
    });
    const double bare = BareNanoseconds()[state.range(0)];
    if (bare > 0.0) state.counters["ratio_to_bare"] = ns / bare;
}

BENCHMARK(BareFunctionLoop)->Arg(1)->Arg(16)->Arg(64);
BENCHMARK(EventRaise)->Arg(0)->Arg(1)->Arg(16)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
