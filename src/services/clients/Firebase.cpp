/*
 * Answers the dependency check and records logged events, all in per-run state. A check normally
 * completes at once with the stored answer. After HoldNextDependencyCheck, the next check instead
 * returns the held source's task, and whoever holds the source decides when and with which status
 * it ends. LogEvent doesn't consult the check, so waiting for the answer is up to the caller.
 */
#include "services/clients/Firebase.h"

#include "engine/runtime/Debug.h"
#include "services/common/RecentHistory.h"
#include "services/common/RunState.h"

namespace ServiceClients {

namespace {

struct FirebaseState {
    DependencyStatus answer = DependencyStatus::Available;
    std::optional<engine::TaskCompletionSource<DependencyStatus>> held;
    int checks = 0;
    std::vector<FirebaseAnalytics::LoggedEvent> events;
};

FirebaseState& State() {
    return services::PerRun<FirebaseState>();
}

}  // namespace

std::string NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing:
            return "UnavilableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "UnavailableOther";
}

engine::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    FirebaseState& state = State();
    ++state.checks;
    engine::Debug::Log("[Firebase] CheckAndFixDependenciesAsync");
    if (state.held) {
        // Taken before reset() destroys the stored source. Clearing held limits the hold to one
        // check; later ones answer at once again.
        engine::Task<DependencyStatus> task = state.held->GetTask();
        state.held.reset();
        return task;
    }
    return engine::Task<DependencyStatus>::FromResult(state.answer);
}

engine::TaskCompletionSource<DependencyStatus> FirebaseApp::HoldNextDependencyCheck() {
    engine::TaskCompletionSource<DependencyStatus> source;
    // The state keeps one copy and the caller completes the other. A second hold before any check
    // replaces the first, whose task no check will then hand out.
    State().held = source;
    return source;
}

void FirebaseApp::SetDependencyStatus(DependencyStatus status) {
    // A held check isn't affected: its status comes from whoever completes the source.
    State().answer = status;
}

int FirebaseApp::CheckCount() {
    return State().checks;
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    engine::Debug::Log("[Firebase] LogEvent " + name + " (" + std::to_string(parameters.size()) +
                       " parameters)");
    services::AppendRecent(State().events, LoggedEvent{name, parameters});
}

const std::vector<FirebaseAnalytics::LoggedEvent>& FirebaseAnalytics::Events() {
    return State().events;
}

}  // namespace ServiceClients
