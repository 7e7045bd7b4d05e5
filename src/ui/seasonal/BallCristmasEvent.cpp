/*
 * Plays a ball flight when a check finds more collected balls than were last animated. The check
 * shows the panel, stores the new count and hands the ball to Fly, which chains a growing tween
 * and a flight. PastAmountBalls links one check to the next, so Initialize must fill it first.
 */
#include "ui/seasonal/BallCristmasEvent.h"

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPanels.h"
#include "core/events/SceneSwitcherEventHolder.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

void BallCristmasEvent::Initialize() {
    PanelAbstract::Initialize();
    PastAmountBalls = AccessorPlayerData::AmountBallsCollected();
    Disable();
}

void BallCristmasEvent::SubscribeToEvents() {
    PanelAbstract::SubscribeToEvents();
    SceneSwitcherEventHolder::OnInitializedSceneMain.Subscribe(this, &BallCristmasEvent::Disable);
    EventsHolderPanels::OnCheckToActivateChristmasBall.Subscribe(
        this, &BallCristmasEvent::CheckToActivateChristmasBall);
}

void BallCristmasEvent::CheckToActivateChristmasBall() {
    const int collected = AccessorPlayerData::AmountBallsCollected();
    // Several new balls share one flight: with 3 stored and 5 collected, the ball flies once and 5
    // is stored.
    if (collected <= PastAmountBalls) return;
    Enable();
    PastAmountBalls = collected;
    if (engine::GameObject* ball = _ball.Get()) Fly(*ball);
}

void BallCristmasEvent::Fly(engine::GameObject& ball) {
    engine::Transform& transform = ball.GetTransform();
    if (const engine::GameObject* start = _startPoint.Get())
        transform.SetPosition(start->GetTransform().Position());
    engine::Vector3 raised = transform.LocalPosition();
    raised.y += RiseAboveStart;
    transform.SetLocalPosition(raised);
    transform.SetLocalScale(engine::Vector3::Zero());
    // Drops a tween still running on this transform, so a new check restarts the ball; the
    // SetTarget calls below tie both animations to it.
    engine::Tweens::Kill(transform);
    const engine::Ref<engine::GameObject> end = _endPoint;
    engine::Tweens::Scale(transform, 2.0f, GrowSeconds)
        .SetEase(engine::Ease::InOutQuart)
        .SetTarget(transform)
        .OnComplete([this, &transform, end] {
            // The end point is looked up after the growth. If it is gone, the ball flies to where
            // it already is, so the sequence still completes and the arrival is reported.
            const engine::GameObject* target = end.Get();
            const engine::Vector3 to =
                target != nullptr ? target->GetTransform().Position() : transform.Position();
            engine::Sequence& flight = engine::Tweens::NewSequence();
            flight.Append(engine::Tweens::Move(transform, to, FlySeconds));
            flight.Join(engine::Tweens::Scale(transform, 1.0f, FlySeconds));
            flight.SetTarget(transform);
            flight.OnComplete([this] {
                Disable();
                EventsHolderPanels::DestinationChristmasBall();
            });
        });
}
