#pragma once

#include <cmath>
#include <cstddef>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/events/Delegate.h"
#include "engine/runtime/Routine.h"

// A shared tool object: a co-sort by float keys and four one-shot delay routines.
class MagicTools {
public:
    // MagicTools::Method<> takes nothing; MagicTools::Method<int> takes an int.
    template <class... Ts>
    using Method = Delegate<void(Ts...)>;

    static MagicTools& Instance();

    // Sorts the keys ascending, in place, and applies the same reordering to the items, so every item keeps
    // its key. Equal keys keep their order; NaN keys go last. Both sequences have the same length
    // (std::invalid_argument otherwise).
    template <class Items, class Keys>
    static void QuickSort(Items& arrayToSort, Keys& arrayToSortBy) {
        const std::size_t count = std::size(arrayToSortBy);
        if (std::size(arrayToSort) != count) {
            throw std::invalid_argument("MagicTools.QuickSort: items and keys differ in length");
        }
        const std::vector<std::size_t> order = SortedOrder(std::data(arrayToSortBy), count);
        Permute(arrayToSort, order);
        Permute(arrayToSortBy, order);
    }

    // Routines for the caller to start on one of its own components (they stop with it). Each waits once, in
    // seconds of game time, then calls once. An empty action, or one whose target is gone, is not called.
    static engine::Routine AwaitCallback(float delay, Method<> onFinsh);
    static engine::Routine Delay(float seconds, Method<> onFinish);
    static engine::Routine AwaitMethod(float delay, Method<> method);
    static engine::Routine AwaitMethodIntParameter(float delay, Method<int> method, int animationNumber);

private:
    MagicTools() = default;

    static std::vector<std::size_t> SortedOrder(const float* keys, std::size_t count);

    template <class Sequence>
    static void Permute(Sequence& sequence, const std::vector<std::size_t>& order) {
        auto first = std::begin(sequence);
        std::vector<std::decay_t<decltype(*first)>> sorted;
        sorted.reserve(order.size());
        for (std::size_t from : order) sorted.push_back(std::move(first[static_cast<std::ptrdiff_t>(from)]));
        for (std::size_t i = 0; i < sorted.size(); ++i)
            first[static_cast<std::ptrdiff_t>(i)] = std::move(sorted[i]);
    }
};
