// Parsing a level text whose objects carry very many keys: a 10 MB file of 700,000 unknown keys inside
// "gameLevel", and the same count spread over the keys of one stage. The parse must stay linear in the
// keys. Aim: a 10 MB file under 2 s.
#include <string>

#include <benchmark/benchmark.h>

#include "level/LevelJsonFile.h"

namespace {

std::string ManyKeys(int keys) {
    std::string text;
    text.reserve(static_cast<std::size_t>(keys) * 15 + 64);
    for (int k = 0; k < keys; ++k) text += "\"junk" + std::to_string(k) + "\": 1, ";
    return text;
}

std::string LevelWithKeysAtTheTop(int keys) {
    return R"({"gameLevel": {)" + ManyKeys(keys) + R"("movesToComplete": 20}})";
}

std::string LevelWithKeysInAStage(int keys) {
    return R"({"gameLevel": {"stageData": [{)" + ManyKeys(keys) + R"("stageMin": [0, 0]}]}})";
}

template <std::string (*Make)(int)>
void ParseLevel(benchmark::State& state) {
    const std::string text = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(LevelJsonFile::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(ParseLevel<LevelWithKeysAtTheTop>)->Arg(40000)->Arg(700000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseLevel<LevelWithKeysInAStage>)->Arg(700000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
