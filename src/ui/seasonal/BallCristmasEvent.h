#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/panels/PanelAbstract.h"

// The panel of a seasonal event ball flying to the event button each time the collected-ball counter has
// grown (EventsHolderPanels::OnCheckToActivateChristmasBall): it grows in above its start point, flies to the
// end point, and on arrival the panel hides and EventsHolderPanels::DestinationChristmasBall is raised.
class BallCristmasEvent : public PanelAbstract {
public:
    static constexpr float RiseAboveStart = 220.0f;
    static constexpr float GrowSeconds = 1.0f;
    static constexpr float FlySeconds = 0.7f;

    BallCristmasEvent() = default;
    BallCristmasEvent(const BallCristmasEvent&) = default;

    // The base, then the counter is taken as animated and the panel hides.
    void Initialize() override;
    void SubscribeToEvents() override;

    void CheckToActivateChristmasBall();

    engine::Ref<engine::GameObject> _ball;
    engine::Ref<engine::GameObject> _startPoint;
    engine::Ref<engine::GameObject> _endPoint;
    // The counter value last animated.
    int PastAmountBalls = 0;
    float _animationDurationTime = 0.0f;
    float _elapsedTime = 0.0f;

private:
    void Fly(engine::GameObject& ball);
};
