#pragma once

#include <string>

#include "services/analytics/AScriptableTracker.h"

namespace OrvModules::Analytics {

// The tracker of a publisher module: its record lives under the module's name.
template <class T>
class AModuleAnalyticsTracker : public AScriptableTracker<T> {
public:
    // By default the asset's name.
    virtual std::string moduleName() const { return this->Name(); }
    std::string playerPrefsKey() const override { return moduleName(); }
    void Initialize() override {}
};

// The record of a module's tracker: nothing to fill, always valid.
class AModuleAnalyticsUserData : public AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
};

}  // namespace OrvModules::Analytics
