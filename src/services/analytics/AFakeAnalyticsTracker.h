#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AScriptableTracker.h"

namespace OrvModules::Analytics {

// A record with the surface of a real one that keeps nothing: never stored, adds no user properties.
class AFakeAnalyticsUserData : public AUserData {
public:
    void InitializeUserData() override {}
    bool IsValid() const override { return true; }
    void Populate(AnalyticsDictionary& /*userProperties*/) const override {}
    std::string ToJson() const override { return engine::JsonRecord::WriteText(*this); }

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("playerPrefsKey", &AFakeAnalyticsUserData::playerPrefsKey));
    }
};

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
