#pragma once

#include <algorithm>
#include <vector>

namespace Qel {

class CollectionTools {
public:
    // Removes every entry whose value equals one of `values`. The keys are collected over the whole map
    // first and removed afterwards, so the map never changes while it is walked.
    template <class Map>
    static void RemoveFromDictionaryByValue(const std::vector<typename Map::mapped_type>& values,
                                            Map& dictionaryToRemoveFrom) {
        std::vector<typename Map::key_type> keys;
        for (const auto& [key, mapped] : dictionaryToRemoveFrom) {
            if (std::find(values.begin(), values.end(), mapped) != values.end()) keys.push_back(key);
        }
        for (const auto& key : keys) dictionaryToRemoveFrom.erase(key);
    }

    template <class Map>
    static void RemoveFromDictionaryByValue(const typename Map::mapped_type& value,
                                            Map& dictionaryToRemoveFrom) {
        RemoveFromDictionaryByValue(std::vector<typename Map::mapped_type>{value}, dictionaryToRemoveFrom);
    }
};

}  // namespace Qel
