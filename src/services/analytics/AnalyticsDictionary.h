#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticsValue.h"

namespace OrvModules::Analytics {

// A text-to-value dictionary that keeps its entries in the order they were added, as the services expect
// event parameters and user properties to be walked. Dictionaries here hold a few dozen entries at most.
class AnalyticsDictionary {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsDictionary() = default;
    AnalyticsDictionary(std::initializer_list<Entry> entries);

    // Throws std::invalid_argument when the key is already present.
    void Add(std::string key, AnalyticsValue value);
    // Adds, in order, the entries of `from` whose keys are absent here; returns the keys that were
    // already present (their values here are kept).
    std::vector<std::string> AddAbsent(const AnalyticsDictionary& from);
    // Replaces the value of a present key, otherwise adds it at the end.
    void Set(std::string_view key, AnalyticsValue value);
    bool Remove(std::string_view key);
    void Clear() { _entries.clear(); }
    void Reserve(std::size_t count) { _entries.reserve(count); }

    const AnalyticsValue* Find(std::string_view key) const;
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const AnalyticsDictionary&) const = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace OrvModules::Analytics
