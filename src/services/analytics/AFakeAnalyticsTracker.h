#pragma once

#include <memory>
#include <string>

#include "services/analytics/AScriptableTracker.h"
#include "services/analytics/EmptyUserData.h"

namespace OrvModules::Analytics {

// A record with the surface of a real one that keeps nothing.
class AFakeAnalyticsUserData : public EmptyUserData {};

// A tracker with the surface of a real one that does nothing: it reports nothing and its record is a new,
// unsaved one on every read.
template <class T>
class AFakeAnalyticsTracker : public AScriptableTracker<> {
public:
    int executionOrder() const override { return 0; }
    AUserData& GetUserData() override {
        _fresh = std::make_shared<T>();
        return *_fresh;
    }
    void Initialize() override {}

private:
    std::shared_ptr<T> _fresh;
};

}  // namespace OrvModules::Analytics
