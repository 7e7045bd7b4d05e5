/*
 * Using the fan starts an animator clip, and the clip calls back into LaunchSort and later
 * FanStop. LaunchSort lists the active coloured balls by position, reorders the same records by
 * colour, and pairs the two lists index by index to give each ball a destination. The two lists
 * are shared between these steps, so they must run in that order. FanStop undoes the freeze made
 * by ActivateFan and ends the power-up.
 */
#include "ui/powerups/PanelPowerUpsButtonFanIcon.h"

#include <algorithm>
#include <array>

#include "core/events/EventsHolderAudio.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/EventsHolderPlayerData.h"
#include "core/kinds/PrefabName.h"
#include "engine/anim/ClipMethods.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "field/INormalColoredBallObject.h"
#include "field/projectiles/BallDisplacementFromFan.h"
#include "level/ObjectSpritesController.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/ObjectPhysicsController.h"

namespace {

// Registration happens during static initialisation. The names are plain strings, so renaming a
// method does not change them, and the second registration runs only if the first returns true.
const bool clipMethods =
    engine::ClipMethods::Register(&PanelPowerUpsButtonFanIcon::LaunchSort, "LaunchSort") &&
    engine::ClipMethods::Register(&PanelPowerUpsButtonFanIcon::FanStop, "FanStop");

// The colours in band order, left to right.
constexpr std::array<PrefabName, 5> ColourOrder = {PrefabName::BallBlue, PrefabName::BallGreen,
                                                   PrefabName::BallOrange, PrefabName::BallPurple,
                                                   PrefabName::BallRed};

float X(const PoolManagerDataContainer* record) {
    return record->GameObject()->GetTransform().Position().x;
}

}  // namespace

void PanelPowerUpsButtonFanIcon::SubscribeToEventsAfterEnable() {
    EventsHolderPanels::OnActivateIconFan.Subscribe(this, &PanelPowerUpsButtonFanIcon::ActivateFan);
}

void PanelPowerUpsButtonFanIcon::UnsubscribeFromEventsBeforeDisable() {
    EventsHolderPanels::OnActivateIconFan.Unsubscribe(this, &PanelPowerUpsButtonFanIcon::ActivateFan);
}

void PanelPowerUpsButtonFanIcon::ActivateFan() {
    EventsHolderPanels::LaunchPowerUp();
    EventsHolderPlayerData::ChangePowerUpsFanAmount(-1);
    ObjectPhysicsController::Require().DisablePhysicsComponenent(false);
    // This has to come last: without an animator it runs LaunchSort and FanStop before returning,
    // and FanStop releases the bodies and ends a power-up that must already have been launched.
    PlayAnimationActivateFan();
}

void PanelPowerUpsButtonFanIcon::PlayAnimationActivateFan() {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) {
        // Without a clip nothing would call the sort and the end: both run at once.
        engine::Debug::LogError("PanelPowerUpsButtonFanIcon: \"" + GetGameObject().Name() +
                                "\" has no animator");
        LaunchSort();
        FanStop();
        return;
    }
    animator->SetTrigger("Fan");
}

void PanelPowerUpsButtonFanIcon::LaunchSort() {
    // The colour list is built from the position list, and Swap empties both, so none of the three
    // calls can change places.
    DefineBallsListByPositionLeft();
    DefineBallsListByColor();
    Swap();
    EventsHolderAudio::PowerUpFan();
}

void PanelPowerUpsButtonFanIcon::FanStop() {
    if (ObjectSpritesController* sprites = ObjectSpritesController::Instance()) sprites->ResetSpritesLayer();
    ObjectPhysicsController::Require().ResetRigidBody2D();
    EventsHolderPanels::DeactivatePowerUp();
}

void PanelPowerUpsButtonFanIcon::DefineBallsListByPositionLeft() {
    _sortedBallsByPositionLeft.clear();
    PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    // The count and the lookups below use the same type and active state, so the indices from 0 to
    // count - 1 refer to the same set of balls.
    const int count = registry.GetObjectsAmountOfTypeByActiveState(typeid(INormalColoredBallObject), true);
    for (int i = 0; i < count; ++i) {
        _sortedBallsByPositionLeft.push_back(
            &registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(
                typeid(INormalColoredBallObject), i, true));
    }
    // A stable sort keeps balls with equal x in registry order, so the result does not vary for
    // balls standing above one another.
    std::stable_sort(
        _sortedBallsByPositionLeft.begin(), _sortedBallsByPositionLeft.end(),
        [](const PoolManagerDataContainer* a, const PoolManagerDataContainer* b) { return X(a) < X(b); });
}

void PanelPowerUpsButtonFanIcon::DefineBallsListByColor() {
    _sortedBallsByColor.clear();
    std::array<size_t, ColourOrder.size()> counts{};
    for (PoolManagerDataContainer* ball : _sortedBallsByPositionLeft) {
        const auto colour = std::find(ColourOrder.begin(), ColourOrder.end(), ball->ObjectId());
        if (colour == ColourOrder.end()) {
            _sortedBallsByColor.insert(_sortedBallsByColor.begin(), ball);
            continue;
        }
        // After every band up to and including the ball's own: it goes behind its colour's earlier balls.
        const auto band = static_cast<size_t>(colour - ColourOrder.begin());
        // The counts of the bands up to the ball's own add up to its insertion point. For red,
        // blue, green, blue from the left, red goes in at 0, blue at 0, green at 1 and the second
        // blue at 1, which gives blue, blue, green, red.
        size_t index = 0;
        for (size_t c = 0; c <= band; ++c) index += counts[c];
        _sortedBallsByColor.insert(_sortedBallsByColor.begin() + static_cast<std::ptrdiff_t>(index), ball);
        ++counts[band];
    }
}

void PanelPowerUpsButtonFanIcon::Swap() {
    const size_t count = std::min(_sortedBallsByColor.size(), _sortedBallsByPositionLeft.size());
    for (size_t i = 0; i < count; ++i) {
        // With a red ball at x 1 and a blue one at x 2, the blue one is first in colour order and
        // is sent to x 1, and the red one to x 2.
        engine::GameObject& ball = *_sortedBallsByColor[i]->GameObject();
        auto* mover = ball.GetComponent<BallDisplacementFromFan>();
        // The mover is added on a ball's first use and found again if the ball still carries it.
        if (mover == nullptr) mover = &ball.AddComponent<BallDisplacementFromFan>();
        // Destinations are read from the balls' current places while earlier balls have already
        // been started, so this relies on StartDisplacement not moving a ball within the call.
        mover->StartDisplacement(_sortedBallsByPositionLeft[i]->GameObject()->GetTransform().Position());
    }
    // The records belong to the registry; the pointers are dropped here so that none outlives this
    // use.
    _sortedBallsByColor.clear();
    _sortedBallsByPositionLeft.clear();
}
