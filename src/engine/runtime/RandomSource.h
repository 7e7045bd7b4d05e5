#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The one seeded random source. Integer ranges exclude the upper bound, float ranges include both bounds.
// Tests can queue scripted values, which are returned (clamped into the asked range) before drawn ones.
class RandomSource {
public:
    explicit RandomSource(uint32_t seed = 5489u) : _engine(seed) {}

    void Seed(uint32_t seed) { _engine.seed(seed); }

    // min when max <= min.
    int Range(int min, int maxExclusive);
    float Range(float min, float maxInclusive);
    // A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    void ScriptInts(std::initializer_list<int> values) { _scriptedInts.insert(_scriptedInts.end(), values); }
    void ScriptFloats(std::initializer_list<float> values) {
        _scriptedFloats.insert(_scriptedFloats.end(), values);
    }
    void ClearScript() {
        _scriptedInts.clear();
        _scriptedFloats.clear();
    }

private:
    std::mt19937 _engine;
    std::deque<int> _scriptedInts;
    std::deque<float> _scriptedFloats;
};

}  // namespace engine
