/*
 * Fits a spline to the given flight points, flies it once through the follower and ends the flight
 * by taking the rocket off the field and raising its arrival. The spline first comes from the
 * follower and is reshaped at launch. A flight that cannot start ends the same way, so whoever
 * counts arrivals still gets one.
 */
#include "ui/powerups/PanelPowerUpsElementsRocket.h"

#include "core/events/EventsHolderPanels.h"
#include "core/kinds/PrefabName.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "play/PlayableObjectSpawner.h"

void PanelPowerUpsElementsRocket::Awake() {
    if (Qel::QelBezierFollower* follower = _follower.Get()) spline = follower->GetCurrentSpline();
}

void PanelPowerUpsElementsRocket::Launch(const std::vector<engine::Vector3>& points) {
    const int count = static_cast<int>(points.size());
    // With 4 vertices and 6 points, blanks go in at 4 and 5; with 6 vertices and 4 points,
    // vertices 5 and 4 go. Working from the end keeps the earlier indices valid, and the loop
    // below fills the blanks.
    if (spline.GetPointCount() != count) {
        engine::Debug::LogWarning("PanelPowerUpsElementsRocket: \"" + GetGameObject().Name() + "\" has " +
                                  std::to_string(spline.GetPointCount()) + " vertices for " +
                                  std::to_string(count) + " flight points; the route is fitted to them");
        while (spline.GetPointCount() > count) spline.RemovePointAt(spline.GetPointCount() - 1);
        while (spline.GetPointCount() < count) spline.InsertPointAt(spline.GetPointCount(), {});
    }
    for (int i = 0; i < count; ++i) SetPositionForVertex(i, points[static_cast<size_t>(i)]);
    if (!points.empty()) GetTransform().SetPosition(points.front());
    Qel::QelBezierFollower* follower = _follower.Get();
    // A route needs two points. Here the arrival is raised before Launch returns.
    if (follower == nullptr || count < 2) {
        engine::Debug::LogError("PanelPowerUpsElementsRocket: \"" + GetGameObject().Name() + "\" cannot fly");
        TargetAchieved();
        return;
    }
    follower->LaunchTimeSingle(spline, FlightSeconds, [this] { TargetAchieved(); });
}

void PanelPowerUpsElementsRocket::SetPositionForVertex(int index, engine::Vector3 position) {
    spline.SetPosition(index, position);
}

void PanelPowerUpsElementsRocket::TargetAchieved() {
    // The rocket does not store its own kind, so it is read from its pool record.
    PoolManagerDataContainer* record =
        ObjectsStorage::RequireRegistry().GetPoolManagerDataContainerContainer(GetGameObject());
    const PrefabName kind = record != nullptr ? record->ObjectId() : PrefabName::Non;
    PlayableObjectSpawner::Require().RemoveFromScene(GetGameObject(), kind, PrefabName::Non, 0.0f);
    EventsHolderPanels::RocketTargetAchived();
}
