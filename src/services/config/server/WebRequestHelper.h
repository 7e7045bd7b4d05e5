#pragma once

#include <functional>
#include <string>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Component.h"

namespace OrvModules::GameConfiguration {

// Runs HTTP requests on a runner object, "WebRequestHelper", made when the first request starts and
// destroyed when the last running one has finished. Completions run on the main thread, in the runner's
// routine.
class WebRequestHelper {
public:
    using Completion = std::function<void(const engine::HttpResponse&)>;

    // logUrl is the address as the log may show it (identifiers redacted); the request's own by default.
    static void StartWebRequest(engine::HttpRequest request, Completion onComplete, std::string logUrl = {});

    // Requests that have not completed yet.
    static int RunningCount();
};

// The runner's component: it owns the routines of the running requests.
class WebRequestRunner final : public engine::Component {};

}  // namespace OrvModules::GameConfiguration
