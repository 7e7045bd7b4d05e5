#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/common/ScriptableAsset.h"
#include "services/config/GameConfigurationTracker.h"

namespace OrvModules::GameConfiguration {

// Base of a loader asset of configuration documents; the variant of every loaded document goes to the
// configuration tracker (the "GameConfigurationTracker" asset unless one is set).
class ADataLoader : public services::ScriptableAsset {
public:
    std::shared_ptr<GameConfigurationTracker> m_tracker;

    const std::shared_ptr<GameConfigurationTracker>& tracker();
    void SetCurrentConfig(const std::string& variant) { tracker()->SetCurrentConfig(variant); }

    virtual bool IsValid(std::vector<std::string>& messages) const = 0;

protected:
    ADataLoader() = default;
    ADataLoader(const ADataLoader&) = default;
};

}  // namespace OrvModules::GameConfiguration
