#pragma once

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace services {

// How many of the newest calls and events a stand-in client keeps: enough for tests and diagnostics,
// bounded over a long run.
inline constexpr std::size_t RecentHistoryLimit = 512;

// Appends to a stand-in client's history, dropping the oldest half once it is full, so appending stays
// cheap and the list keeps between half the limit and the limit of the newest entries.
template <class T>
void AppendRecent(std::vector<T>& history, T entry, std::size_t limit = RecentHistoryLimit) {
    if (history.size() >= limit) {
        const auto dropped = static_cast<std::ptrdiff_t>(history.size() - limit / 2);
        history.erase(history.begin(), std::next(history.begin(), dropped));
    }
    history.push_back(std::move(entry));
}

}  // namespace services
