#pragma once

#include <string>

#include "core/kinds/PrefabName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/IGoalIconReceiver.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class InformationState;
class InformationStateCounter;

// One goal cell of the HUD: the goal's icon with the number still to collect, which each arriving goal icon
// lowers; when it is used up the cell shows its check mark and reports the goal as collected, once. The cell
// is a receiver of the icon registry from its initialisation until it is destroyed.
class PanelGameplayGoal : public engine::Component, public IGoalIconReceiver {
public:
    PanelGameplayGoal() = default;
    PanelGameplayGoal(const PanelGameplayGoal&) = default;

    // Takes the goal: its icon, the amount still to collect from the player data, the counter shown, the
    // cell registered as a receiver, and goal icons placed on the field put on the screen's layer.
    void Initialization(const std::string& id);
    void OnDestroy() override;
    // Leaves the registry and stops hearing placements: the cell takes no more icons.
    void LeaveRegistry();

    engine::GameObject* IGetTargetObject() override { return &GetGameObject(); }
    std::string GoalObjectStringId() const override { return _id; }
    bool ICanReceiveIcon() const override { return _canReceive; }
    // One arrival: the count falls by one with a burst and the goal sound; the arrival that uses it up, or
    // the first at a cell that started at 0, shows the check mark and raises collected-goals. Arrivals at
    // a done cell change nothing. The arguments are not used.
    void GoalIconReceived(engine::GameObject* objectToRemove, const std::string& goalId,
                          float delay) override;

    // For goal icons placed on the field: the "UI" sorting layer on their renderers, then their record's
    // stored sprite settings back.
    void SetSortingParametersForFlyObject(engine::GameObject* createdObject, PrefabName objectId);

    void SetStateCounter();
    void SetStateCheckMark();
    // Hides the counter and the check mark.
    void Disable();
    void AddParticles();

    const std::string& ID() const { return _id; }
    int Amount() const { return _amount; }
    bool CanReceive() const { return _canReceive; }

    // Editor-set.
    engine::Ref<engine::RectTransform> _icon;
    engine::Ref<engine::GameObject> _particlesContainer;
    engine::Ref<engine::GameObject> _particles;
    engine::Ref<InformationStateCounter> _stateCounter;
    engine::Ref<InformationState> _stateCheckMark;

private:
    void RegistrationAsReceiver();
    InformationStateCounter& RequireCounter() const;
    InformationState& RequireCheckMark() const;

    std::string _id;
    int _amount = 0;
    bool _canReceive = false;
};
