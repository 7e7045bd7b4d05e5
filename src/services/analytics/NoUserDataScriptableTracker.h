#pragma once

#include "services/analytics/AScriptableTracker.h"
#include "services/analytics/EmptyUserData.h"

namespace OrvModules::Analytics {

// A tracker without a record of its own.
class NoUserDataScriptableTracker : public AScriptableTracker<EmptyUserData> {
public:
    void Initialize() override {}
    std::string playerPrefsKey() const override { return "NO_USER_DATA"; }
};

}  // namespace OrvModules::Analytics
