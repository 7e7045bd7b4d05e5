/*
 * Runs the engine's loop and keeps the lists and queues behind it. Components sit in one list per
 * update hook and remember their own slots; unregistering only empties a slot, and CompactLists
 * closes the gaps once a frame's passes are over. Starts and destructions wait in queues of
 * handles, so an object that dies while waiting is skipped. System hooks go through RunGuarded and
 * component hooks through InvokeHook or RunGuarded.
 */
#include "engine/runtime/Runtime.h"

#include <stdexcept>

#include "engine/runtime/Debug.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/MainThreadQueue.h"
#include "engine/scene/ComponentHooks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectFactory.h"
#include "engine/scene/Objects.h"

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;
constexpr int MaxDestroyPasses = 64;
}  // namespace

// _random reads _options.seed in the initialiser list, so _options must stay declared before
// _random.
Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Clock> clock)
    : _options(std::move(options)), _clock(std::move(clock)), _random(_options.seed) {
    // Checked before currentRuntime is set: a constructor that throws here never runs its
    // destructor, so the running instance stays current.
    if (currentRuntime) throw std::logic_error("Only one Runtime may exist at a time");
    if (!_clock) {
        _clock = _options.headless ? std::unique_ptr<Clock>(std::make_unique<VirtualClock>())
                                   : std::unique_ptr<Clock>(std::make_unique<SystemClock>());
    }
    currentRuntime = this;
    _scenes = std::make_unique<SceneManager>([this](Scene& scene) {
        for (auto& system : _systems) RunGuarded("Scene unloading", [&] { system->OnSceneUnloading(scene); });
    });
    // Both marks come from one reading, so real time counts from here and the first frame on a
    // system clock measures from construction.
    _startMonotonic = _lastMonotonic = _clock->MonotonicSeconds();
}

// The pointer is cleared only after Shutdown, because quit and unload hooks may still look up the
// current runtime.
Runtime::~Runtime() {
    Shutdown();
    currentRuntime = nullptr;
}

Runtime* Runtime::Current() {
    return currentRuntime;
}

Runtime& Runtime::Require() {
    if (!currentRuntime) throw std::logic_error("No Runtime is running");
    return *currentRuntime;
}

// Bit i of the callback mask matches list i, so a mask of 5 (bits 0 and 2) joins the Fixed and
// Late lists but not Update. A slot of 0 or more means already listed, which makes a second call
// harmless.
void Runtime::Register(Component& component) {
    for (int i = 0; i < 3; ++i) {
        if (!(component._callbackMask & (1 << i)) || component._listSlots[i] >= 0) continue;
        component._listSlots[i] = static_cast<int>(_lists[i].size());
        _lists[i].push_back(&component);
    }
}

// The entry is emptied, not erased, because a RunList pass may be walking this list by index and
// erasing would shift the components after it.
void Runtime::Unregister(Component& component) {
    for (int i = 0; i < 3; ++i) {
        int slot = component._listSlots[i];
        if (slot < 0) continue;
        _lists[i][static_cast<size_t>(slot)] = nullptr;
        component._listSlots[i] = -1;
        _listsNeedCompaction = true;
    }
}

// Slides live entries down in order and rewrites their slots: [A, null, B] becomes [A, B] and B's
// slot goes from 2 to 1. It must not run during a RunList pass.
void Runtime::CompactLists() {
    if (!_listsNeedCompaction) return;
    for (int i = 0; i < 3; ++i) {
        auto& list = _lists[i];
        size_t write = 0;
        for (size_t read = 0; read < list.size(); ++read) {
            if (Component* c = list[read]) {
                c->_listSlots[i] = static_cast<int>(write);
                list[write++] = c;
            }
        }
        list.resize(write);
    }
    _listsNeedCompaction = false;
}

void Runtime::QueueStart(Component& component) {
    _pendingStarts.emplace_back(&component);
}

void Runtime::RunPendingStarts() {
    while (!_pendingStarts.empty()) {
        std::vector<Ref<Component>> batch;
        // Swapping leaves the member empty, so components queued by a Start go into the next batch
        // and start within this same call.
        batch.swap(_pendingStarts);
        for (auto& ref : batch) {
            Component* c = ref.Get();
            // A component enabled, disabled and enabled again before its Start is queued twice;
            // _started drops the second entry.
            if (!c || c->_started || !c->_enableDelivered) continue;  // re-queued when next enabled
            c->_started = true;
            InvokeHook(*c, &Component::Start, "Start");
        }
    }
}

void Runtime::RunList(List which) {
    static constexpr void (Component::*hooks[3])() = {&Component::FixedUpdate, &Component::Update,
                                                      &Component::LateUpdate};
    static constexpr const char* names[3] = {"FixedUpdate", "Update", "LateUpdate"};
    int index = static_cast<int>(which);
    auto& list = _lists[index];
    // Components enabled during the pass start next time round.
    size_t count = list.size();
    // The list may grow and reallocate during a hook, so entries are reached by index, and a null
    // marks a component unregistered meanwhile.
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        if (!c || c->_gameObject->_destroyPending) continue;
        InvokeHook(*c, hooks[index], names[index]);
    }
}

void Runtime::QueueDestroy(Object& object) {
    _pendingDestroy.emplace_back(&object);
}

void Runtime::FlushDestroyed() {
    for (int pass = 0; !_pendingDestroy.empty(); ++pass) {
        // Passes 0 to 63 each take what the one before queued; anything still waiting stays in
        // _pendingDestroy for the next frame.
        if (pass == MaxDestroyPasses) {
            Debug::LogError("Destroy: objects keep destroying others from OnDestroy; the rest waits a frame");
            return;
        }
        std::vector<RefBase> batch;
        batch.swap(_pendingDestroy);
        for (auto& ref : batch) {
            Object* object = ref.GetObject();
            // The handle is null when the object died earlier, for example when it was queued
            // twice.
            if (!object) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                ObjectFactory::DestroyImmediate(*gameObject);
            } else if (auto* component = dynamic_cast<Component*>(object)) {
                ObjectFactory::DestroyImmediate(*component);
            }
        }
    }
}

void Runtime::ForEachSystem(void (RuntimeSystem::*hook)()) {
    // An index loop, since a hook may add a system and reallocate the vector; a system added that
    // way gets the hook in this same loop.
    for (size_t i = 0; i < _systems.size(); ++i) {
        RuntimeSystem* system = _systems[i].get();
        RunGuarded("Runtime system", [&] { (system->*hook)(); });
    }
}

void Runtime::AdvanceTime() {
    double unscaled;
    if (_options.headless) {
        unscaled = _options.frameTime;
        if (VirtualClock* clock = GetVirtualClock()) clock->Advance(unscaled);
    } else {
        double now = _clock->MonotonicSeconds();
        unscaled = now - _lastMonotonic;
        // Stored before the clamp, so time beyond the maximum is dropped, not carried over. With a
        // maximum of 1/3, a 2 second gap counts as 0.333 s, and at time scale 0.5 the game
        // advances 0.167 s.
        _lastMonotonic = now;
    }
    if (unscaled > _options.maximumDeltaTime) unscaled = _options.maximumDeltaTime;
    if (unscaled < 0.0) unscaled = 0.0;
    _unscaledDeltaTime = static_cast<float>(unscaled);
    _deltaTime = static_cast<float>(unscaled * _timeScale);
    _gameTime += _deltaTime;
    _unscaledTime += unscaled;
}

void Runtime::Frame() {
    if (_shuttingDown) return;
    _inFrame = true;
    ++_frameCount;
    _routines.frame = _frameCount;
    MainThreadQueue::Drain();
    // Time must advance before the routines get their copies of it, or their waits would be judged
    // against the previous frame.
    AdvanceTime();
    _routines.gameTime = _gameTime;
    _routines.realTime = RealtimeSinceStartup();

    ForEachSystem(&RuntimeSystem::OnInput);

    const double fixed = _options.fixedDeltaTime;
    _fixedAccumulator += _deltaTime;
    // With steps of 0.02 and frames of 1/60 s, the first frame runs no step, and the second holds
    // 0.0333, runs one and keeps 0.0133. The small tolerance stops rounding from delaying a step
    // that is due, and a fixed delta of 0 skips the loop, which would otherwise never end.
    while (fixed > 0.0 && _fixedAccumulator >= fixed - 1e-9) {
        _fixedAccumulator -= fixed;
        // While this is set, DeltaTime() returns the fixed delta to the hooks and routines of the
        // step.
        _inFixedStep = true;
        ++_routines.fixedStep;
        RunPendingStarts();
        RunList(List::Fixed);
        const float step = static_cast<float>(fixed);
        for (size_t i = 0; i < _systems.size(); ++i) {
            RuntimeSystem* system = _systems[i].get();
            RunGuarded("Physics step", [&] { system->OnPhysicsStep(step); });
        }
        ForEachSystem(&RuntimeSystem::OnAfterPhysicsStep);
        _routines.RunFixedStep();
        _inFixedStep = false;
    }

    RunPendingStarts();
    RunList(List::Update);
    _routines.RunUpdate();

    for (size_t i = 0; i < _systems.size(); ++i) {
        RuntimeSystem* system = _systems[i].get();
        RunGuarded("Animation", [&] { system->OnAnimate(_deltaTime, _unscaledDeltaTime); });
    }
    RunList(List::Late);
    ForEachSystem(&RuntimeSystem::OnRender);
    _routines.RunEndOfFrame();
    ForEachSystem(&RuntimeSystem::OnEndOfFrame);

    // Destruction waits until the hooks and routines of the frame are done, and compaction comes
    // last to close the slots emptied on the way.
    FlushDestroyed();
    _scenes->CompletePendingLoads(_frameCount);
    CompactLists();
    _inFrame = false;
}

namespace {
// Every live component of active objects, as handles, so callbacks can change the scene safely.
std::vector<Ref<Component>> ActiveComponents() {
    std::vector<Ref<Component>> result;
    for (GameObject* object : detail::ObjectsInLoadedScenes(false)) {
        for (size_t i = 0; i < object->ComponentCount(); ++i) {
            Component& c = object->ComponentAt(i);
            if (!c.IsDestroyed()) result.emplace_back(&c);
        }
    }
    return result;
}
}  // namespace

void Runtime::SetApplicationPaused(bool paused) {
    // Repeated reports of the same state stop here, so hooks hear only changes.
    if (_paused == paused) return;
    _paused = paused;
    for (auto& ref : ActiveComponents()) {
        if (Component* c = ref.Get())
            RunGuarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
    for (size_t i = 0; i < _systems.size(); ++i) {
        RuntimeSystem* system = _systems[i].get();
        RunGuarded("Application pause", [&] { system->OnApplicationPause(paused); });
    }
}

void Runtime::Shutdown() {
    if (_shutDown) return;
    // Set first, so a Frame() call from a quit hook returns at once; _shutDown is set at the end
    // and turns later calls into no-ops.
    _shuttingDown = true;
    for (size_t i = 0; i < _systems.size(); ++i) {
        RuntimeSystem* system = _systems[i].get();
        RunGuarded("Application quit", [&] { system->OnApplicationQuit(); });
    }
    for (auto& ref : ActiveComponents()) {
        if (Component* c = ref.Get()) InvokeHook(*c, &Component::OnApplicationQuit, "OnApplicationQuit");
    }
    // Scenes go while the systems still exist, because unloading calls their OnSceneUnloading.
    // Starts and destructions still queued are then dropped, and systems are destroyed last added
    // first.
    _scenes->UnloadAll();
    _pendingDestroy.clear();
    _pendingStarts.clear();
    while (!_systems.empty()) _systems.pop_back();
    _systemsByType.clear();
    _shutDown = true;
}

}  // namespace engine
