#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace ServiceClients {

// Our stand-in for the app-analytics service's client library: the dependency check and event logging the
// analytics module uses. It keeps the newest of what it was sent and logs it, sending nothing anywhere. Main
// thread only.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string NameOf(DependencyStatus status);

// One event parameter: a number or a text.
struct Parameter {
    std::string name;
    std::variant<double, std::string> value;

    bool operator==(const Parameter&) const = default;
};

class FirebaseApp {
public:
    // Answers Available at once, unless a test has held the check or set another answer.
    static engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();

    // The next check waits until the returned source is completed.
    static engine::TaskCompletionSource<DependencyStatus> HoldNextDependencyCheck();
    // What later checks answer at once.
    static void SetDependencyStatus(DependencyStatus status);
    static int CheckCount();
};

class FirebaseAnalytics {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<Parameter> parameters;
    };

    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

    static const std::vector<LoggedEvent>& Events();
};

}  // namespace ServiceClients
