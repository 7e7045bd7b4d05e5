/*
 * Replaces the loaded scene by name while the persistent scene and the template store stay.
 * Requests made during a frame, and all asynchronous ones, wait in _pending until
 * CompletePendingLoads finds them due; otherwise LoadScene goes straight to PerformLoad. That
 * destroys the old objects, builds the new scene and activates it.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (_done) {
        callback();
    } else {
        _callbacks.push_back(std::move(callback));
    }
}

// With _done set first and the list moved out, a callback that calls OnCompleted again has its new
// callback run at once, without disturbing this loop.
void AsyncOperation::Complete() {
    _done = true;
    auto callbacks = std::move(_callbacks);
    for (auto& callback : callbacks) RunGuarded("Scene load completion", callback);
}

SceneManager::SceneManager(UnloadHook onUnloading)
    : _onUnloading(std::move(onUnloading)),
      _active(std::make_unique<Scene>("Untitled", true)),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      _templates(std::make_unique<Scene>("Templates", false)) {}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder build) { _builders[name] = std::move(build); }

const SceneManager::Builder& SceneManager::BuilderFor(const std::string& name) const {
    auto it = _builders.find(name);
    if (it == _builders.end()) throw std::invalid_argument("No scene is registered under the name \"" + name + "\"");
    return it->second;
}

void SceneManager::LoadScene(const std::string& name) {
    // Called only for its exception, so an unknown name fails in the caller, not at the end of the
    // frame.
    BuilderFor(name);
    Runtime* runtime = Runtime::Current();
    if (runtime && runtime->InFrame()) {
        _pending.push_back({name, runtime->FrameCount(), nullptr});
    } else {
        PerformLoad(name);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    BuilderFor(name);
    Runtime* runtime = Runtime::Current();
    // Asked in frame 10, the request gets 11: CompletePendingLoads(10) keeps it and
    // CompletePendingLoads(11) runs it.
    uint64_t frame = runtime ? runtime->FrameCount() : 0;
    auto operation = std::make_shared<AsyncOperation>();
    // Completes at the end of the next frame at the earliest, never in the frame that asked.
    _pending.push_back({name, frame + 1, operation});
    return operation;
}

void SceneManager::CompletePendingLoads(uint64_t frame) {
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> later;
    for (auto& load : _pending) (load.notBeforeFrame <= frame ? due : later).push_back(std::move(load));
    // Reset before the loads run, so a request queued by a builder or callback waits for a later
    // call.
    _pending = std::move(later);
    for (auto& load : due) {
        PerformLoad(load.name);
        if (load.operation) load.operation->Complete();
    }
}

void SceneManager::DestroyObjectsOf(Scene& scene) {
    if (_onUnloading) _onUnloading(scene);
    // Copied as Refs because destruction may change the scene's list; a root already gone by its
    // turn is skipped.
    std::vector<Ref<GameObject>> roots(scene.RootObjects().begin(), scene.RootObjects().end());
    for (auto& root : roots) {
        if (GameObject* object = root.Get()) DestroyImmediate(*object);
    }
}

void SceneManager::PerformLoad(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name leaves the current scene intact.
    const Builder& build = BuilderFor(name);
    DestroyObjectsOf(*_active);
    // The new scene is built unloaded so that editor-set fields are in place before any Awake runs,
    // then activated root by root.
    _active = std::make_unique<Scene>(name, false);
    RunGuarded("Building scene \"" + name + "\"", [&] { build(*_active); });
    _active->Activate();
}

void SceneManager::UnloadAll() {
    // Operations dropped here never complete, so their callbacks do not run.
    _pending.clear();
    DestroyObjectsOf(*_active);
    DestroyObjectsOf(*_persistent);
    DestroyObjectsOf(*_templates);
}

}  // namespace engine
