/*
 * Keeps the start configuration and the recent events in per-run state that the static calls
 * share. A stored config is what counts as started: trackEvent marks events by it, and the
 * attribution calls take their delegate from it.
 */
#include "services/clients/Adjust.h"

#include "engine/runtime/Debug.h"
#include "services/common/RecentHistory.h"
#include "services/common/RunState.h"

namespace ServiceClients {

namespace {

Adjust::ClientState& MutableState() {
    return services::PerRun<Adjust::ClientState>();
}

}  // namespace

void Adjust::start(const AdjustConfig& config) {
    // A second start replaces the whole config, delegate included.
    MutableState().config = config;
    // The app token stays out of the log.
    engine::Debug::Log(std::string("[Adjust] start in the ") +
                       (config.environment == AdjustEnvironment::Production ? "production" : "sandbox") +
                       " environment");
}

void Adjust::trackEvent(const AdjustEvent& adjustEvent) {
    ClientState& state = MutableState();
    const bool accepted = state.config.has_value();
    // Events from before start are recorded too, with accepted false.
    services::AppendRecent(state.events, TrackedEvent{adjustEvent, accepted});
    engine::Debug::Log(accepted ? "[Adjust] trackEvent " + adjustEvent.eventToken
                                : "[Adjust] trackEvent ignored, the client was not started: " +
                                      adjustEvent.eventToken);
}

AdjustConfig::AttributionChanged Adjust::AttributionCallback() {
    const ClientState& state = State();
    return state.config ? state.config->attributionChanged : AdjustConfig::AttributionChanged{};
}

bool Adjust::ReportAttributionChanged(const AdjustAttribution& attribution) {
    // This is a copy of the delegate, so it stays valid even if the callback calls start and
    // replaces the stored config.
    AdjustConfig::AttributionChanged callback = AttributionCallback();
    if (!callback) return false;
    callback(attribution);
    return true;
}

const Adjust::ClientState& Adjust::State() {
    return MutableState();
}

}  // namespace ServiceClients
