#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Ref.h"
#include "ui/elements/CanvasElementAbstract.h"

class PoolManagerDataContainer;

// The fan's effect, on the fan button's picture. When the player taps the field in the fan's mode it
// launches the power-up, takes one fan from the stock, freezes the field objects' bodies and plays the fan
// clip; the clip rearranges the coloured balls (LaunchSort) so that the colours stand in bands from left to
// right (blue, green, orange, purple, red), and then lets the bodies go and ends the power-up (FanStop).
class PanelPowerUpsButtonFanIcon final : public CanvasElementAbstract {
public:
    PanelPowerUpsButtonFanIcon() = default;
    PanelPowerUpsButtonFanIcon(const PanelPowerUpsButtonFanIcon&) = default;

    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    void ActivateFan();
    void PlayAnimationActivateFan();
    // Clip event: the balls start gliding to their new places.
    void LaunchSort();
    // Clip event: sprites and bodies as they were, and the power-up ends.
    void FanStop();

    // The coloured balls on the field, leftmost first.
    void DefineBallsListByPositionLeft();
    // The same balls in colour order; within a colour they keep their left-to-right order.
    void DefineBallsListByColor();
    // The i-th ball in colour order glides to the place of the i-th ball from the left.
    void Swap();

    // Editor-set.
    engine::Ref<engine::Animator> _animator;

private:
    // Filled and used within one LaunchSort; records are not kept across frames.
    std::vector<PoolManagerDataContainer*> _sortedBallsByPositionLeft;
    std::vector<PoolManagerDataContainer*> _sortedBallsByColor;
};
