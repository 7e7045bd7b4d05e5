#pragma once

#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "field/FieldObjectAbstract.h"

namespace engine {
class ParticleSystem;
}

// The painter a hit bottle leaves behind: a plain object (no pooled kind) that, when enabled, picks up to
// three balls of other colours on the field and makes its drop container jump toward each. Its kind is the
// ball colour it carries ("PaintDropBlue" carries BallBlue). It leaves once its jumps are over.
class PaintDrop final : public FieldObjectAbstract {
public:
    // The drop's look for one ball colour.
    struct TargetInfo {
        engine::Ref<engine::GameObject> _targetPrefab;  // named after a ball kind
        engine::Ref<engine::GameObject> _visuals;
        engine::Ref<engine::ParticleSystem> _particleSys;
        engine::Ref<engine::ParticleSystem> _particleSysSecondary;
    };

    static constexpr int DropsPerPainter = 3;
    static constexpr float JumpDuration = 1.0f;
    static constexpr float RetryDelay = 1.0f;

    PaintDrop() = default;
    PaintDrop(const PaintDrop&) = default;

    // Enabling: the base's, the colour looks off, then drops for balls that are not orange.
    void OnEnable() override;

    // Candidates are the balls on the field whose kind is not kindToSkip (none for Non), in registry order;
    // each drop takes one drawn from all but the last candidate (the only one, when there is one). A
    // candidate gone meanwhile ends the choice, which is tried again a second later for the painter's own
    // colour. `randomValue` is not used.
    void GetBallsTarget(PrefabName kindToSkip, int numberOfDrops, int randomValue = 0);
    // The drop container's punch toward the ball's position: 1 s, 10 swings, full elasticity.
    void LaunchDropToTarget(const engine::GameObject& ball);
    void TurnOffVisials();
    void PlaySoundOfDestruction() override;

    // Editor-set.
    engine::Ref<engine::GameObject> _dropObjectContainer;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSysGlare;
    std::vector<TargetInfo> _paintDropVisualParent;

protected:
    // "PaintDrop" + colour names the ball kind of that colour; Non for a name that names none.
    PrefabName GetIdEnumByGameObjectName() const override;

private:
    engine::Routine RetryAfter(float delay);
    // The painter is a plain object: it destroys itself once its last jump has ended.
    void LeaveAfter(float delay);
    engine::Routine DestroyAfter(float delay);

    engine::RoutineHandle _leaving;
};
