#include "core/tools/MagicTools.h"

#include <algorithm>

MagicTools& MagicTools::Instance() {
    static MagicTools instance;
    return instance;
}

std::vector<std::size_t> MagicTools::SortedOrder(const float* keys, std::size_t count) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A strict weak order for every input, NaN included, so the sort always ends.
    std::stable_sort(order.begin(), order.end(), [keys](std::size_t a, std::size_t b) {
        const bool aNan = std::isnan(keys[a]);
        const bool bNan = std::isnan(keys[b]);
        if (aNan || bNan) return !aNan && bNan;
        return keys[a] < keys[b];
    });
    return order;
}

// One routine serves all four: an empty or dead action is simply not called.
engine::Routine MagicTools::AwaitCallback(float delay, Method<> onFinsh) {
    co_await engine::WaitForSeconds(delay);
    onFinsh();
}

engine::Routine MagicTools::Delay(float seconds, Method<> onFinish) {
    return AwaitCallback(seconds, std::move(onFinish));
}

engine::Routine MagicTools::AwaitMethod(float delay, Method<> method) {
    return AwaitCallback(delay, std::move(method));
}

engine::Routine MagicTools::AwaitMethodIntParameter(float delay, Method<int> method, int animationNumber) {
    return AwaitCallback(
        delay, Method<>([method = std::move(method), animationNumber] { method(animationNumber); }));
}
