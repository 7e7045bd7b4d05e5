#pragma once

#include <functional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// A zone of a stage that leads to the next stage: the first plain coloured ball that enters it raises the
// stage change (and the active-tutorial event) once; on the tutorial levels it reopens the tutorial 1.7 s
// later unless no tutorial runs then. It is armed again each time it is enabled. A zone that knows its own
// stage fires only while that stage is played: a ball that slips through a lower stage at the level's start
// would otherwise spend its zone, and the camera would never follow the field down there.
class StageTrigger final : public engine::Component {
public:
    static constexpr float TutorialReopenDelay = 1.7f;

    StageTrigger() = default;
    StageTrigger(const StageTrigger&) = default;

    // Called once by the level builder right after adding the component: a trigger box spanning the two
    // markers' world positions (the builder puts the zone's object at their midpoint). `ownStage` is the
    // stage the zone belongs to; -1 lets it fire in any stage.
    void Construct(const engine::GameObject& min, const engine::GameObject& max, int nextStage,
                   int ownStage = -1);
    // Waits the delay, then calls the callback when there is one.
    engine::Routine Await(float delay, std::function<void()> callback);

    void OnEnable() override { isActive = true; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    int NextStage() const { return _naxtStage; }
    engine::BoxCollider2D* Collider() const { return _collider.Get(); }

    bool isActive = false;

private:
    static void OpenTutorialIfRunning();

    engine::Ref<engine::BoxCollider2D> _collider;
    int _naxtStage = -1;
    int _ownStage = -1;
};
