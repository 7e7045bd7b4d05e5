/*
 * Keeps a vector of key and value pairs, searched from the front, so entries stay in insertion
 * order and a key occurs once. The writers differ in how they treat a key that is already present:
 * Add throws, AddAbsent keeps the old value and reports the key, and Set overwrites the value
 * where it stands.
 */
#include "services/analytics/AnalyticsDictionary.h"

#include <algorithm>
#include <stdexcept>

namespace OrvModules::Analytics {

AnalyticsDictionary::AnalyticsDictionary(std::initializer_list<Entry> entries) {
    // Going through Add means that a key repeated in the list throws from the constructor.
    for (const Entry& entry : entries) Add(entry.first, entry.second);
}

void AnalyticsDictionary::Add(std::string key, AnalyticsValue value) {
    if (ContainsKey(key))
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    _entries.emplace_back(std::move(key), std::move(value));
}

std::vector<std::string> AnalyticsDictionary::AddAbsent(const AnalyticsDictionary& from) {
    std::vector<std::string> clashes;
    for (const Entry& entry : from) {
        if (ContainsKey(entry.first)) {
            clashes.push_back(entry.first);
        } else {
            _entries.push_back(entry);
        }
    }
    return clashes;
}

void AnalyticsDictionary::Set(std::string_view key, AnalyticsValue value) {
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (found == _entries.end()) {
        _entries.emplace_back(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

bool AnalyticsDictionary::Remove(std::string_view key) {
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    if (found == _entries.end()) return false;
    _entries.erase(found);
    return true;
}

const AnalyticsValue* AnalyticsDictionary::Find(std::string_view key) const {
    auto found =
        std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
    // The pointer leads into the vector, so rely on it only until the next change to the
    // dictionary.
    return found == _entries.end() ? nullptr : &found->second;
}

}  // namespace OrvModules::Analytics
