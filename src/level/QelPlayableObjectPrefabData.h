#pragma once

#include <vector>

#include "level/QelPlayableDataContainer.h"

// A list of catalogue entries that can be merged into the catalogue (PlayableDataArrayAdd).
class QelPlayableObjectPrefabData {
public:
    std::vector<QelPlayableDataContainer> _playable;

    const std::vector<QelPlayableDataContainer>& Playable() const { return _playable; }
};
