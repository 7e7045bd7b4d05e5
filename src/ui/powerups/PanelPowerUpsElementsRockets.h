#pragma once

#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/panels/PanelSceneGameAbstract.h"

// The rockets' effect. When the player has picked a target it launches the power-up, takes one rocket pack
// from the stock and sends three rockets from the start point along their paths to the target; after the
// third arrival it sets off the explosion, which hits every free field object within 2 world units of the
// target and scores every playable object there, and ends the power-up.
class PanelPowerUpsElementsRockets final : public PanelSceneGameAbstract {
public:
    static constexpr float ExplosionRadius = 2.0f;

    PanelPowerUpsElementsRockets() = default;
    PanelPowerUpsElementsRockets(const PanelPowerUpsElementsRockets&) = default;

    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    void LaunchRockets(engine::GameObject* target);
    void CreateRockets();
    // A rocket of the kind flies from the start point through the path's children, in child order, to the
    // target.
    void CreateRocket(PrefabName kind, engine::GameObject* path);
    // One rocket arrived: the count falls; the arrival that brings it to 0 sets off the explosion and ends
    // the power-up.
    void UpdateCounter();
    void ExplosionPlayableObjects();
    void CreateExplosion();
    // The objects' score, with the multiplier, goes to the player data and to the HUD's counter.
    static void CountScores(const std::vector<engine::GameObject*>& objects);

    engine::GameObject* Target() const { return _target.Get(); }
    int Counter() const { return _counter; }
    // Where the rockets strike: the target while it is active, otherwise where it was at launch.
    engine::Vector3 TargetPosition() const;

    // Editor-set.
    engine::Ref<engine::GameObject> _spawn;
    engine::Ref<engine::GameObject> _positionVerticesRocketFirst;
    engine::Ref<engine::GameObject> _positionVerticesRocketSecond;
    engine::Ref<engine::GameObject> _positionVerticesRocketThird;

private:
    void Finish();

    engine::Ref<engine::GameObject> _target;
    engine::Vector3 _targetPositionAtLaunch{};
    int _counter = 0;
    // Set while the three rockets are made, so that one arriving at once cannot end the power-up early.
    bool _creatingRockets = false;
};
