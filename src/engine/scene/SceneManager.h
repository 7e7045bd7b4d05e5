#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

// Progress of an asynchronous scene load; done once the new scene has been built and activated.
class AsyncOperation {
public:
    bool IsDone() const { return _done; }
    float Progress() const { return _done ? 1.0f : 0.0f; }
    // Runs when the load completes (at once if it already has).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete();
    bool _done = false;
    std::vector<std::function<void()>> _callbacks;
};

// The loaded scene, the scene of objects that survive loads, the template store, and the list of scenes
// that can be loaded by name (content registers them).
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using UnloadHook = std::function<void(Scene&)>;

    explicit SceneManager(UnloadHook onUnloading);
    ~SceneManager();

    void RegisterScene(const std::string& name, Builder build);
    bool HasScene(const std::string& name) const { return _builders.count(name) != 0; }

    // Replaces the loaded scene at the end of the current frame (at once when called outside a frame).
    // Objects marked to survive loads stay. An unknown name throws std::invalid_argument.
    void LoadScene(const std::string& name);
    // Replaces the loaded scene at the end of a later frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& ActiveScene() { return *_active; }
    Scene& PersistentScene() { return *_persistent; }
    Scene& Templates() { return *_templates; }
    // The scenes whose objects can be active, in search order (loaded scene first).
    std::vector<Scene*> LoadedScenes() { return {_active.get(), _persistent.get()}; }

    // Runtime hooks.
    void CompletePendingLoads(uint64_t frame);
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        uint64_t notBeforeFrame;
        std::shared_ptr<AsyncOperation> operation;
    };
    void PerformLoad(const std::string& name);
    void DestroyObjectsOf(Scene& scene);
    const Builder& BuilderFor(const std::string& name) const;

    UnloadHook _onUnloading;
    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _templates;
    std::vector<PendingLoad> _pending;
};

}  // namespace engine
