#include "field/treasure/SelfCollectingObjectAbstract.h"

void SelfCollectingObjectAbstract::OnEnable() {
    FieldObjectAbstract::OnEnable();
    _nextState = NextState();
    const float delay = CollectDelay();
    if (delay >= 0.0f) StartCoroutine(CollectAfter(delay));
}

engine::Routine SelfCollectingObjectAbstract::CollectAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    ObjectLaunchOnBezierFollower();
}

void SelfCollectingObjectAbstract::ObjectLaunchOnBezierFollower() {
    // Cleared from the field in the meantime (a stage clearing): nothing is left to collect.
    if (!IsActiveOnScene()) return;
    TurnOffPhysicsThings();
    const Sprites icon = _goalIcons.empty() ? Sprites{} : Sprites{_goalIcons.front()};
    RemoveSelf(icon, 0.0f, _nextState);
}
