/*
 * Sends HTTP requests as coroutines on one shared runner object and hands each response to its
 * completion. The runner and the count of running requests live in per-run state: a start creates
 * the runner if there is none, and the routine that brings the count to zero destroys it.
 */
#include "services/config/server/WebRequestHelper.h"

#include <memory>

#include "engine/net/HttpClient.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Ref.h"
#include "services/common/RunState.h"
#include "services/config/GameConfigDebug.h"

namespace OrvModules::GameConfiguration {

namespace {

struct Runner {
    engine::Ref<WebRequestRunner> component;
    int running = 0;
};

Runner& State() {
    return services::PerRun<Runner>();
}

WebRequestRunner& RequireRunner() {
    Runner& runner = State();
    if (runner.component.Get() == nullptr) {
        engine::GameObject& object = engine::CreateGameObject("WebRequestHelper");
        engine::DontDestroyOnLoad(object);
        runner.component = &object.AddComponent<WebRequestRunner>();
    }
    return *runner.component.Get();
}

engine::Routine Send(engine::HttpRequest request, WebRequestHelper::Completion onComplete) {
    ++State().running;
    const std::shared_ptr<engine::HttpOperation> operation =
        engine::HttpClient::Current().Send(std::move(request));
    // The raw pointer stays valid because the shared operation lives in this coroutine's frame for
    // the whole wait.
    const engine::HttpOperation* sent = operation.get();
    co_await engine::WaitUntil([sent] { return sent->IsDone(); });
    Runner& runner = State();
    // Lowered before the completion, so RunningCount no longer includes this request there. Zero
    // is tested only afterwards, so a request whose routine has begun within the completion keeps
    // the runner.
    --runner.running;
    if (onComplete) onComplete(operation->Response());
    if (runner.running == 0) {
        // Kept to the end because the runner owns this very routine.
        if (WebRequestRunner* component = runner.component.Get()) engine::Destroy(component->GetGameObject());
        runner.component = nullptr;
    }
}

}  // namespace

void WebRequestHelper::StartWebRequest(engine::HttpRequest request, Completion onComplete,
                                       std::string logUrl) {
    // Must come before the request is moved from, since it reads request.url.
    GameConfigDebug::Log("SendRequest :: url: " + (logUrl.empty() ? request.url : logUrl));
    WebRequestRunner& runner = RequireRunner();
    runner.StartCoroutine(Send(std::move(request), std::move(onComplete)));
}

int WebRequestHelper::RunningCount() {
    return State().running;
}

}  // namespace OrvModules::GameConfiguration
