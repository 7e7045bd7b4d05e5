#pragma once

#include <vector>

#include "core/events/Delegate.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// Sets up the game's singleton objects when the first driver is enabled and holds the start-up waiting list:
// work that needs those objects (the score table's data among it) waits here until the end of that frame.
// The ready flags and the list belong to the run.
class StorageDriver : public engine::Component {
public:
    using Action = Delegate<void()>;

    StorageDriver() = default;
    explicit StorageDriver(std::vector<engine::Ref<engine::GameObject>> singletonePrefabs)
        : _singletonePrefabs(std::move(singletonePrefabs)) {}

    // The first driver of the run keeps its object across scene loads, instantiates the singleton templates
    // as its children and marks the accessors ready at the end of the frame; later enablings do nothing.
    void OnEnable() override;

    // True from the first driver's enabling on.
    static bool ReadyToUse();
    // True once the singleton objects are set up; setting it true runs the waiting list.
    static bool AccessorIsReadyToUse();
    static void SetAccessorIsReadyToUse(bool ready);

    // Runs the action now when the accessors are ready; otherwise queues it once (an equal action already
    // waiting is not queued again).
    static void CallWhenOrIfReady(Action action);
    // Runs the waiting actions in the order queued, each once; one that throws is logged and the rest still
    // run.
    static void CallWaitingList();

private:
    engine::Routine MarkReadyAtEndOfFrame();

    std::vector<engine::Ref<engine::GameObject>> _singletonePrefabs;
};
