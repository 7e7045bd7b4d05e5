/*
 * Runs the singleton set-up once per runtime and holds back work that must wait for it. The first
 * enabled driver instantiates its templates, then a coroutine raises the accessor flag at the end
 * of the frame, which drains the queue that CallWhenOrIfReady fills. Every driver and static
 * method shares the one StorageState of the current runtime.
 */
#include "app/startup/StorageDriver.h"

#include <algorithm>
#include <deque>

#include "engine/runtime/Debug.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/RuntimeSystem.h"
#include "engine/scene/Objects.h"

namespace {

struct StorageState : engine::RuntimeSystem {
    bool readyToUse = false;
    bool accessorReadyToUse = false;
    std::deque<StorageDriver::Action> waitingList;
};

StorageState& State() {
    return engine::Runtime::Require().GetOrAddSystem<StorageState>();
}

}  // namespace

void StorageDriver::OnEnable() {
    StorageState& state = State();
    if (state.readyToUse) return;
    engine::DontDestroyOnLoad(GetGameObject());
    // Raised before the templates are instantiated, so another driver enabled during the loop
    // below returns at the check above.
    state.readyToUse = true;
    engine::Debug::Log("_____________________________________");
    for (const engine::Ref<engine::GameObject>& prefab : _singletonePrefabs) {
        if (const engine::GameObject* original = prefab.Get()) {
            engine::Instantiate(*original, &GetTransform());
        } else {
            engine::Debug::LogError("StorageDriver: a singleton template of \"" + GetGameObject().Name() +
                                    "\" is missing");
        }
    }
    // Until this coroutine resumes, readyToUse is true while accessorReadyToUse is still false, so
    // new actions keep being queued.
    StartCoroutine(MarkReadyAtEndOfFrame());
}

engine::Routine StorageDriver::MarkReadyAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    SetAccessorIsReadyToUse(true);
}

bool StorageDriver::ReadyToUse() {
    return State().readyToUse;
}

bool StorageDriver::AccessorIsReadyToUse() {
    return State().accessorReadyToUse;
}

void StorageDriver::SetAccessorIsReadyToUse(bool ready) {
    // The flag goes up before the queue is drained, so an action that calls CallWhenOrIfReady has
    // its own action run at once.
    State().accessorReadyToUse = ready;
    if (ready) CallWaitingList();
}

void StorageDriver::CallWhenOrIfReady(Action action) {
    StorageState& state = State();
    if (state.accessorReadyToUse) {
        action();
        return;
    }
    // Duplicates are looked for only among actions still waiting; once the accessors are ready,
    // equal actions run on every call.
    if (std::find(state.waitingList.begin(), state.waitingList.end(), action) != state.waitingList.end())
        return;
    state.waitingList.push_back(std::move(action));
}

void StorageDriver::CallWaitingList() {
    StorageState& state = State();
    // Emptiness is tested again after each action, so one queued during the drain still runs in
    // this pass.
    while (!state.waitingList.empty()) {
        // Each action leaves the list before it runs, so one that throws is never run twice.
        Action action = std::move(state.waitingList.front());
        state.waitingList.pop_front();
        engine::RunGuarded("StorageDriver waiting list", [&action] { action(); });
    }
}
