#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Clock.h"
#include "engine/runtime/RandomSource.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/RuntimeOptions.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"

namespace engine {

class Component;
class GameObject;
class Object;

// The engine's loop and the owner of everything that lives in it: scenes, systems, routines, time, chance.
// One runtime exists at a time; Runtime::Current() names it for the static facades (Time, Random, ...).
//
// Frame() runs, in this order:
//   0. jobs posted to the main thread
//   1. input (systems' OnInput)
//   2. while a fixed step is owed: pending Starts, FixedUpdate, physics step, trigger and contact reports,
//      routines waiting for the fixed step
//   3. pending Starts, Update
//   4. routines whose waits are over (seconds, next frame, conditions), in the order they were started
//   5. animation and tweens (systems' OnAnimate)
//   6. LateUpdate
//   7. render (systems' OnRender)
//   8. routines waiting for the end of the frame, systems' OnEndOfFrame
//   9. deferred destruction, scene loads that complete
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {}, std::unique_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();
    static Runtime& Require();

    void Frame();
    // Sends OnApplicationQuit (systems first, then components), then destroys every scene and system.
    // Idempotent; the destructor calls it.
    void Shutdown();
    bool IsShuttingDown() const { return _shuttingDown; }
    bool QuitRequested() const { return _quitRequested; }
    void RequestQuit() { _quitRequested = true; }
    // Pause from the platform (window minimised or focus lost); reaches OnApplicationPause.
    void SetApplicationPaused(bool paused);
    bool ApplicationPaused() const { return _paused; }

    const RuntimeOptions& Options() const { return _options; }
    RuntimeOptions& MutableOptions() { return _options; }
    SceneManager& Scenes() { return *_scenes; }
    Scene& Templates() { return _scenes->Templates(); }
    Clock& GetClock() { return *_clock; }
    // The virtual clock, or null on the system clock.
    VirtualClock* GetVirtualClock() { return dynamic_cast<VirtualClock*>(_clock.get()); }
    RandomSource& Random() { return _random; }
    RoutineScheduler& Routines() { return _routines; }

    template <class T, class... Args>
    T& GetOrAddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;

    // Time as the static Time facade reports it.
    float DeltaTime() const { return _inFixedStep ? _options.fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double GameTime() const { return _gameTime; }
    double UnscaledGameTime() const { return _unscaledTime; }
    double RealtimeSinceStartup() const { return _clock->MonotonicSeconds() - _startMonotonic; }
    uint64_t FrameCount() const { return _frameCount; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    bool InFrame() const { return _inFrame; }

private:
    friend class Component;
    friend class GameObject;
    friend class ObjectFactory;

    enum class List { Fixed = 0, Update = 1, Late = 2 };

    void Register(Component& component);
    void Unregister(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    void RunList(List list);
    void CompactLists();
    void QueueDestroy(Object& object);
    void FlushDestroyed();
    void ForEachSystem(void (RuntimeSystem::*hook)());
    void AdvanceTime();

    RuntimeOptions _options;
    std::unique_ptr<Clock> _clock;
    RandomSource _random;
    RoutineScheduler _routines;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<RuntimeSystem>> _systems;
    std::unordered_map<std::type_index, RuntimeSystem*> _systemsByType;

    std::vector<Component*> _lists[3];
    bool _listsNeedCompaction = false;
    std::vector<Ref<Component>> _pendingStarts;
    std::vector<RefBase> _pendingDestroy;

    double _startMonotonic = 0.0;
    double _lastMonotonic = 0.0;
    double _gameTime = 0.0;
    double _unscaledTime = 0.0;
    double _fixedAccumulator = 0.0;
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _timeScale = 1.0f;
    uint64_t _frameCount = 0;
    bool _inFixedStep = false;
    bool _inFrame = false;
    bool _paused = false;
    bool _quitRequested = false;
    bool _shuttingDown = false;
    bool _shutDown = false;
};

template <class T, class... Args>
T& Runtime::GetOrAddSystem(Args&&... args) {
    if (T* existing = GetSystem<T>()) return *existing;
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    _systemsByType[std::type_index(typeid(T))] = system.get();
    _systems.push_back(std::move(system));
    return ref;
}

template <class T>
T* Runtime::GetSystem() const {
    auto it = _systemsByType.find(std::type_index(typeid(T)));
    return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
