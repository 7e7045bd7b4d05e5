#pragma once

#include <vector>

#include "app/assets/DataAsset.h"

// The seasonal event's numbers: the collected-ball counts at which its reward steps are reached.
class ChristmasData : public DataAsset {
public:
    int BeginLevel = 12;
    std::vector<int> LevelsAmountsBalls{2, 6, 14, 26, 44, 68, 100, 140};
};
