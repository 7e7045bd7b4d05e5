#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"
#include "ui/layouts/AdditionalLayoutAbstract.h"

class ChristmasData;

// The seasonal event screen: a light and an ornament for every reward step received, a bar towards the next
// step and the countdown. Opens on EventsHolderAdditionalLayouts::OnOpenLayoutChristmas and redraws when the
// gift box has closed. When the collected balls have reached the next step, the gift box opens a second later
// (taps blocked meanwhile).
class AdditionalLayoutChristmas : public AdditionalLayoutAbstract {
public:
    // How long the full bar shows before the gift box opens.
    static constexpr float GiftBoxDelay = 1.0f;

    AdditionalLayoutChristmas() = default;
    AdditionalLayoutChristmas(const AdditionalLayoutChristmas&) = default;

    // The base; without data of its own the screen takes the event's holder's, or the defaults.
    void Initialize() override;
    void SubscribeToEvents() override;
    // The base handler; a pending gift-box wait is dropped with its blocker.
    void OnDisable() override;
    // The base opening, then the dimmed background and DefineState.
    void OpenLayout() override;
    // A tap on the background leaves the screen open.
    void ClickBackground() override;

    // Lights, ornaments and the bar from the player's two counters.
    void DefineState();
    // Lights and ornaments only.
    void DefineTree();
    void SetProgress(float fill);
    // Hides the screen; the information pop-up opens once it has closed.
    void ClickButtonInformation();

    // The thresholds of the reward steps.
    const std::vector<int>& Thresholds() const;

    // Children are the lights, in order.
    engine::Ref<engine::GameObject> _lightsContainer;
    // Children carry the ornaments (BallChristmas), in order.
    engine::Ref<engine::GameObject> _ballsContainer;
    engine::Ref<engine::Image> _progressFill;
    engine::Ref<engine::UILabel> _progressAmount;
    std::shared_ptr<const ChristmasData> _christmasData;

private:
    engine::Routine OpenGiftBoxLater();

    engine::RoutineHandle _giftBoxRoutine;
};
