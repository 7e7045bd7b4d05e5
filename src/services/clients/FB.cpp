/*
 * Stores the social client's settings in per-run state and logs each change. Init leaves the two
 * collection switches alone, so they can be set before or after it.
 */
#include "services/clients/FB.h"

#include "engine/runtime/Debug.h"
#include "services/common/RunState.h"
#include "services/common/TextForm.h"

namespace ServiceClients {

namespace {

FB::Settings& MutableState() {
    return services::PerRun<FB::Settings>();
}

}  // namespace

void FB::Init(const InitParameters& parameters) {
    Settings& state = MutableState();
    state.init = parameters;
    state.initialized = true;
    ++state.initCount;
    engine::Debug::Log("[Facebook] Init, locale " + parameters.javascriptSDKLocale);
    // Runs last and before Init returns, so a callback that reads State() already finds
    // initialized true and its own call counted.
    if (parameters.onInitComplete) parameters.onInitComplete();
}

void FB::Mobile::SetAutoLogAppEventsEnabled(bool enabled) {
    MutableState().autoLogAppEventsEnabled = enabled;
    engine::Debug::Log("[Facebook] SetAutoLogAppEventsEnabled " + services::BoolText(enabled));
}

void FB::Mobile::SetAdvertiserIDCollectionEnabled(bool enabled) {
    MutableState().advertiserIDCollectionEnabled = enabled;
    engine::Debug::Log("[Facebook] SetAdvertiserIDCollectionEnabled " + services::BoolText(enabled));
}

const FB::Settings& FB::State() {
    return MutableState();
}

}  // namespace ServiceClients
