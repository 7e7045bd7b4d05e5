/*
 * Runs one goal cell of the gameplay panel, from its first number to its check mark.
 * Initialization places the icon, reads the amount left, shows the counter and registers the cell
 * as a receiver for its goal id. Each arriving icon then lowers the amount, and at zero the cell
 * swaps the counter for the check mark and announces it. _canReceive is the latch that allows this
 * finish once per registration, and LeaveRegistry undoes both the registration and the event
 * subscription.
 */
#include "ui/goals/PanelGameplayGoal.h"

#include <stdexcept>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "ui/IGoalIconFlyingObject.h"
#include "ui/goals/GoalIconReceiversHolder.h"
#include "ui/goals/GoalIcons.h"
#include "ui/widgets/InformationStateCounter.h"

void PanelGameplayGoal::Initialization(const std::string& id) {
    _id = id;
    engine::RectTransform* iconPlace = _icon.Get();
    if (iconPlace == nullptr)
        throw std::logic_error("The goal cell \"" + GetGameObject().Name() + "\" has no icon place");
    GoalIcons::Create(_id, iconPlace->GetTransform());
    // Both states start hidden; SetStateCounter then shows the counter alone.
    Disable();
    // Must be read before SetStateCounter, which prints _amount.
    _amount = AccessorPlayerData::GetAmountToCollect(_id);
    SetStateCounter();
    RegistrationAsReceiver();
    EventsHolderPlayableObject::OnPlayableAddedOnScene.Subscribe(
        this, &PanelGameplayGoal::SetSortingParametersForFlyObject);
}

void PanelGameplayGoal::OnDestroy() {
    LeaveRegistry();
}

void PanelGameplayGoal::LeaveRegistry() {
    // Pairs with the subscription in Initialization; without it the event would keep calling a
    // destroyed cell.
    EventsHolderPlayableObject::OnPlayableAddedOnScene.Unsubscribe(
        this, &PanelGameplayGoal::SetSortingParametersForFlyObject);
    _canReceive = false;
    // Found, never made: a cell going away with its scene must not create a registry.
    for (GoalIconReceiversHolder* registry : engine::FindObjectsOfType<GoalIconReceiversHolder>(true))
        registry->UnregisterGoalIconReceiver(this);
}

void PanelGameplayGoal::RegistrationAsReceiver() {
    GoalIconReceiversHolder::Require().RegisterGoalIconReceiverReceiver(_id, this);
    _canReceive = true;
}

// With an amount of 2, the first icon leaves 1 and updates the counter; the second leaves 0 and
// falls through to the check mark; a third finds the amount at 0 and the latch closed, and does
// nothing.
void PanelGameplayGoal::GoalIconReceived(engine::GameObject* /*objectToRemove*/,
                                         const std::string& /*goalId*/, float /*delay*/) {
    if (_amount > 0) {
        --_amount;
        AddParticles();
        EventsHolderAudio::Goal();
        if (_amount > 0) {
            RequireCounter().SetText(std::to_string(_amount));
            return;
        }
    }
    // A cell that started at 0 also gets here on its first icon and finishes without a burst or
    // sound.
    if (!_canReceive) return;
    // Closed before the event is raised, so an icon arriving while it is being handled cannot
    // finish the goal again.
    _canReceive = false;
    SetStateCheckMark();
    EventsHolderPanels::CollectedGoals();
}

void PanelGameplayGoal::SetSortingParametersForFlyObject(engine::GameObject* createdObject,
                                                         PrefabName objectId) {
    // The event reports objects of other kinds too; only goal icons are handled here.
    if (objectId != PrefabName::GoalIcon || createdObject == nullptr) return;
    PoolManagerDataContainer& record =
        ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerOfTypeByGameObject(
            typeid(IGoalIconFlyingObject), *createdObject);
    if (ISpriteRenderUtility* sprites = record.ISpriteRenderUtility()) {
        if (const auto renderers = sprites->GetAllSpriteRenderers()) {
            for (engine::SpriteRenderer* renderer : *renderers) {
                // Puts the flying icon on the "UI" sorting layer, whose place in the layer order
                // decides what it is drawn over.
                if (renderer != nullptr) renderer->SetSortingLayerName("UI");
            }
        }
    }
    // Runs for each goal icon, even one without a sprite utility or renderers.
    record.ResetSpriteDataToDefault();
}

// Also switches the check mark off, so the two states are not shown together.
void PanelGameplayGoal::SetStateCounter() {
    InformationStateCounter& counter = RequireCounter();
    counter.Enable();
    RequireCheckMark().Disable();
    counter.SetText(std::to_string(_amount));
}

void PanelGameplayGoal::SetStateCheckMark() {
    RequireCounter().Disable();
    RequireCheckMark().Enable();
}

void PanelGameplayGoal::Disable() {
    RequireCounter().Disable();
    RequireCheckMark().Disable();
}

void PanelGameplayGoal::AddParticles() {
    engine::GameObject* burst = _particles.Get();
    engine::GameObject* container = _particlesContainer.Get();
    if (burst == nullptr || container == nullptr)
        throw std::logic_error("The goal cell \"" + GetGameObject().Name() + "\" has no burst");
    // The template may be kept switched off; its copies show.
    engine::Instantiate(*burst, &container->GetTransform()).SetActive(true);
}

// Resolves the reference on every call, so a counter that has gone away ends in an exception
// naming the cell, not in a null access.
InformationStateCounter& PanelGameplayGoal::RequireCounter() const {
    InformationStateCounter* counter = _stateCounter.Get();
    if (counter == nullptr)
        throw std::logic_error("The goal cell \"" + GetGameObject().Name() + "\" has no counter");
    return *counter;
}

InformationState& PanelGameplayGoal::RequireCheckMark() const {
    InformationState* checkMark = _stateCheckMark.Get();
    if (checkMark == nullptr)
        throw std::logic_error("The goal cell \"" + GetGameObject().Name() + "\" has no check mark");
    return *checkMark;
}
