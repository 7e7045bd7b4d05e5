#pragma once

#include "field/FieldObjectAbstract.h"

// A goal object that collects itself a moment after it appears: it switches its physics off and leaves as
// a collected goal with its first goal icon, asking for its next state. Rays and taps do nothing to it.
class SelfCollectingObjectAbstract : public FieldObjectAbstract {
public:
    SelfCollectingObjectAbstract(const SelfCollectingObjectAbstract&) = default;

    // The base's enabling, the class's next state, and the collection after CollectDelay (none when
    // negative).
    void OnEnable() override;

    // Physics off, then collected with the first goal icon (none when the template names none), at once,
    // asking for _nextState.
    void ObjectLaunchOnBezierFollower();

protected:
    SelfCollectingObjectAbstract() = default;
    virtual PrefabName NextState() const = 0;
    virtual float CollectDelay() const = 0;

private:
    engine::Routine CollectAfter(float delay);
};
