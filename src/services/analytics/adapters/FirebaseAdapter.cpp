/*
 * Turns analytics events into client parameters and sends them, or holds them until the client's
 * dependency check has answered. Initialize sets the enabled flag and starts the check; the
 * continuation stores the answer and, when it is good, sends the held events in arrival order.
 * TrackEvent reads the same state to choose between dropping, queueing and sending. That state
 * belongs to the run, while the queue belongs to the adapter. Events tracked before Initialize are
 * dropped, because the flag starts as false.
 */
#include "services/analytics/adapters/FirebaseAdapter.h"

#include <algorithm>

#include "engine/runtime/Debug.h"
#include "services/analytics/AnalyticsDebug.h"
#include "services/analytics/AnalyticsModuleSettings.h"
#include "services/analytics/NullValue.h"
#include "services/common/RunState.h"
#include "services/common/TextForm.h"

namespace OrvModules::Analytics {

using ServiceClients::DependencyStatus;
using ServiceClients::FirebaseAnalytics;
using ServiceClients::FirebaseApp;
using ServiceClients::Parameter;

namespace {

// What the platform's client keeps in statics, kept per run.
struct ClientState {
    bool isEnabled = false;
    // Empty until the check answers; TrackEvent queues only while it is empty.
    std::optional<bool> hasDependenciesOk;
};

ClientState& State() {
    return services::PerRun<ClientState>();
}

}  // namespace

FirebaseAdapter::FirebaseAdapter() = default;

bool FirebaseAdapter::IsEnabled() {
    return State().isEnabled;
}
std::optional<bool> FirebaseAdapter::HasDependenciesOk() {
    return State().hasDependenciesOk;
}

void FirebaseAdapter::Initialize(const AnalyticsModuleSettings& settings) {
    State().isEnabled = settings.isFirebaseEnabled();
    if (!State().isEnabled) {
        AnalyticsDebug::Log("Skipping Firebase Initialization");
        return;
    }
    AnalyticsDebug::Log("Initialize Firebase");
    // Held weakly so that the continuation doesn't keep the queue alive: once the adapter is gone,
    // lock() gives null and there is nothing left to send.
    const std::weak_ptr<Waiting> waiting = m_eventsToTrack;
    FirebaseApp::CheckAndFixDependenciesAsync().ContinueWith(
        [waiting](const engine::Task<DependencyStatus>& check) {
            const DependencyStatus status = check.Result();
            if (status != DependencyStatus::Available) {
                State().hasDependenciesOk = false;
                engine::Debug::LogError("Could not resolve all Firebase dependencies: " +
                                        ServiceClients::NameOf(status));
                return;
            }
            AnalyticsDebug::Log("Firebase dependencies OK");
            State().hasDependenciesOk = true;
            if (auto events = waiting.lock()) {
                for (const FirebaseEventCache& cached : events->events)
                    FirebaseAnalytics::LogEvent(cached.eventName, cached.parameters);
                events->events.clear();
            }
        });
}

void FirebaseAdapter::TrackEvent(const std::string& eventName, const AnalyticsDictionary* eventData) {
    const ClientState& state = State();
    if (!state.isEnabled) {
        AnalyticsDebug::LogWarning("Trying to log events to Firebase, but Firebase is disabled! :: Event: " +
                                   eventName);
        return;
    }
    if (!state.hasDependenciesOk.has_value()) {
        // Converted now, because eventData is only a borrowed pointer and the queue outlives this
        // call.
        m_eventsToTrack->events.push_back({eventName, ToParameters(eventData)});
    } else if (*state.hasDependenciesOk) {
        FirebaseAnalytics::LogEvent(eventName, ToParameters(eventData));
    }
}

std::vector<Parameter> FirebaseAdapter::ToParameters(const AnalyticsDictionary* eventData) {
    std::vector<Parameter> parameters;
    // Null and empty are treated alike: the event goes out with its name and no parameters.
    if (eventData == nullptr || eventData->Empty()) return parameters;
    parameters.reserve(eventData->Count());
    for (const auto& [key, value] : *eventData) {
        std::string name = key;
        // "level id" becomes "level_id". Keys "a b" and "a_b" both end as "a_b" and stay two
        // parameters, since nothing merges them.
        std::replace(name.begin(), name.end(), ' ', '_');
        ValidateFirebaseParamName(name);
        const std::optional<std::string> text = TextOf(value);
        if (!text) {
            parameters.push_back({std::move(name), std::string(STRING_NULL_VALUE)});
        } else if (const std::optional<double> number = services::ParseDouble(*text)) {
            // The type follows from the text form, not from how the value was stored: the text
            // "42" goes out as the number 42 once ParseDouble accepts it.
            parameters.push_back({std::move(name), *number});
        } else {
            parameters.push_back({std::move(name), *text});
        }
    }
    return parameters;
}

}  // namespace OrvModules::Analytics
