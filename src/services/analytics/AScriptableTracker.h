#pragma once

#include <memory>
#include <string>

#include "core/events/Event.h"
#include "services/analytics/AUserData.h"
#include "services/analytics/AnalyticsDictionary.h"
#include "services/analytics/EProgressionEvent.h"
#include "services/analytics/ETrackingEndpoint.h"
#include "services/analytics/SessionInterruptionToken.h"
#include "services/analytics/UserDataLoader.h"
#include "services/common/ScriptableAsset.h"

namespace OrvModules::Analytics {

template <class T = void>
class AScriptableTracker;

// Base of every tracker: a data asset listed in the analytics module's settings that reports events and
// revenue through two static reports, which the module listens to, and adds user properties from a record
// of its own. AScriptableTracker<> is this base; AScriptableTracker<T> adds the record of type T.
template <>
class AScriptableTracker<void> : public services::ScriptableAsset {
public:
    // Event name, its data (null when none), where it goes.
    using EventReport = Event<const std::string&, const AnalyticsDictionary*, ETrackingEndpoint>;
    // Item id, quantity, price in US dollars.
    using RevenueReport = Event<const std::string&, int, double>;

    // The reports of the running runtime.
    static EventReport& onEventTracked();
    static RevenueReport& onRevenueTracked();

    SessionInterruptionToken interruptionToken;

    // Trackers run in ascending order.
    virtual int executionOrder() const { return 0; }
    virtual AUserData& GetUserData() = 0;
    // Once, at the end of the module's start-up.
    virtual void Initialize() = 0;
    // Before every routed event.
    virtual void OnBeforeTrackEvent(const std::string& /*eventName*/) {}
    // May add entries to the data of every routed event.
    virtual void PopulateExtraEventData(const std::string& /*eventName*/,
                                        AnalyticsDictionary& /*eventData*/) {}
    // On every change of the application's pause state.
    virtual void OnApplicationPause(bool /*paused*/) {}

protected:
    AScriptableTracker() = default;
    AScriptableTracker(const AScriptableTracker&) = default;

    static void TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData,
                           ETrackingEndpoint endPoint);
    static void TrackRevenue(const std::string& itemId, int quantity, double priceUsd);
    // Reported to the attribution service under the value's name.
    static void TrackProgressionEvent(EProgressionEvent progressionEvent,
                                      const AnalyticsDictionary* callbackParameters);
};

// A tracker with a persisted record of type T, loaded on first use under playerPrefsKey().
template <class T>
class AScriptableTracker : public AScriptableTracker<void> {
public:
    // The subclass clears and fills this before each report and passes it as the event data.
    AnalyticsDictionary eventData;

    T& userData() {
        if (m_userData == nullptr) m_userData = UserDataLoader::Load<T>(playerPrefsKey());
        return *m_userData;
    }
    AUserData& GetUserData() override { return userData(); }

    // The key-value store key of the record.
    virtual std::string playerPrefsKey() const = 0;

protected:
    AScriptableTracker() = default;
    AScriptableTracker(const AScriptableTracker&) = default;

private:
    std::shared_ptr<T> m_userData;
};

}  // namespace OrvModules::Analytics
