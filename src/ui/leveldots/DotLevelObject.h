#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// One dot of the level bar, in its locked look (a level still ahead) or its active look (a level of the run
// already reached). A look left unset is skipped.
class DotLevelObject : public engine::Component {
public:
    DotLevelObject() = default;
    DotLevelObject(engine::GameObject* lockedState, engine::GameObject* activeState)
        : _lockedState(lockedState), _activeState(activeState) {}

    void SetLockedState();
    void SetActiveState();
    // Both looks shown or both hidden.
    void SetObjectActivity(bool state);

    bool IsLocked() const;
    bool IsActive() const;

private:
    engine::Ref<engine::GameObject> _lockedState;
    engine::Ref<engine::GameObject> _activeState;
};
