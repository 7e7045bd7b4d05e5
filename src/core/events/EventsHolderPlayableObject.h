#pragma once

#include <string>

#include "core/events/IVector2Container.h"
#include "core/events/RaiseOperation.h"
#include "core/kinds/PrefabName.h"

namespace engine {
class GameObject;
}

// Objects entering and leaving the playing field, goals collected, stage changes.
struct EventsHolderPlayableObject {
    REEFPOP_BUS_EVENT(OnGoalObjectReceived, GoalObjectReceived, engine::GameObject* /*playableObject*/,
                      PrefabName /*objectId*/);
    // Both removal events share one raise operation; the kind's type picks the event.
    static constinit inline Event<engine::GameObject* /*playableObject*/, std::string /*objectId*/>
        OnPlayableRemoved;
    static constinit inline Event<engine::GameObject* /*playableObject*/, PrefabName /*objectIdEnum*/>
        OnPlayableRemovedEnum;
    static constexpr RaiseOperation<OnPlayableRemoved, OnPlayableRemovedEnum> PlayableObjectRemoved{};
    REEFPOP_BUS_EVENT(OnStageChanged, ChangedStage, int /*stageId*/);
    // The one query: the last hearer's answer, false when nobody hears it.
    static constinit inline BasicEvent<bool(std::string /*objectId*/, IVector2Container* /*targetPosition*/)>
        OnGetTargetForIcon;
    static constexpr RaiseOperation<OnGetTargetForIcon> GetTargetForIcon{};
    REEFPOP_BUS_EVENT(OnPlayableAddedOnScene, PlayableObjectAddedOnScene,
                      engine::GameObject* /*playableObject*/, PrefabName /*objectIdEnum*/);
};
