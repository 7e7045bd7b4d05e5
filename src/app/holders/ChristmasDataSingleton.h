#pragma once

#include <memory>

#include "app/holders/ChristmasData.h"
#include "core/singleton/Singleton.h"

// The one holder of the seasonal event's numbers.
class ChristmasDataSingleton : public Singleton<ChristmasDataSingleton> {
public:
    ChristmasDataSingleton() = default;
    explicit ChristmasDataSingleton(std::shared_ptr<::ChristmasData> data) : ChristmasData(std::move(data)) {}

    std::shared_ptr<::ChristmasData> ChristmasData;
};
