/*
 * Prepares goal icons for flight and draws goal kinds for screens. Attach has two separate cases:
 * the GoalIcon kind gets a path holding a fixed spline plus the components that move along it,
 * while a coloured ball is only told which icon kind to send and which sprite to show.
 * BuildInterfaceIcon uses none of that and takes its pictures from KindArtTable.
 */
#include "content/templates/GoalIconTemplates.h"

#include "content/templates/KindArtTable.h"
#include "engine/path/PathCreator.h"
#include "engine/path/Spline.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "field/NormalColoredBallObject.h"
#include "play/path/QelBezierFollower.h"
#include "play/path/QelSplineTransmitter.h"
#include "ui/goals/GoalIconFlyingObject.h"

namespace content {

namespace {

// The drawn route: it leaves its start rising to the side and comes into its end from below; a flight
// stretches it from the icon to the target, the handles travelling with the ends.
engine::Spline DrawnRoute() {
    engine::Spline route;
    route.InsertPointAt(0, {0.0f, 0.0f, 0.0f});
    route.InsertPointAt(1, {0.0f, 10.0f, 0.0f});
    route.SetTangentMode(0, engine::TangentMode::Broken);
    route.SetTangentMode(1, engine::TangentMode::Broken);
    route.SetRightTangent(0, {3.0f, 2.0f, 0.0f});
    route.SetLeftTangent(1, {-1.0f, -4.0f, 0.0f});
    return route;
}

// Components are added in dependency order: the path is filled first, the transmitter and follower
// then get pointers to it, and the flying object gets the follower.
void AddFlight(engine::GameObject& icon) {
    auto& path = icon.AddComponent<engine::PathCreator>();
    const engine::Spline route = DrawnRoute();
    Qel::QelSplineTransmitter::EqualizeBezierLength(route, path.Bezier());
    Qel::QelSplineTransmitter::BuildBezierPath(route, path.Bezier());
    icon.AddComponent<Qel::QelSplineTransmitter>().SetPathCreator(&path);
    auto& follower = icon.AddComponent<Qel::QelBezierFollower>();
    follower.SetPathCreator(&path);
    follower.SetTransmitter(icon.GetComponent<Qel::QelSplineTransmitter>());
    // Slow off the field, fast into the counter.
    follower.SetSpeedCurve(engine::AnimationCurve::Linear(0.0f, 0.3f, 1.0f, 1.0f));
    icon.AddComponent<GoalIconFlyingObject>().SetFollower(&follower);
}

}  // namespace

bool GoalIconTemplates::Attach(PrefabName kind, engine::GameObject& object) {
    if (kind == PrefabName::GoalIcon) {
        AddFlight(object);
        return true;
    }
    if (auto* ball = object.GetComponent<NormalColoredBallObject>()) {
        ball->_goalIconType = PrefabName::GoalIcon;
        // The idle sprite is read at this moment, so the ball must already have it when Attach
        // runs.
        ball->_goalIconSprite = {ball->_idleBallSprite};
        return true;
    }
    return false;
}

engine::GameObject& GoalIconTemplates::BuildInterfaceIcon(TemplateSet& set, PrefabName kind,
                                                          const std::string& name) {
    const int ui = engine::LayerMask::NameToLayer("UI");
    engine::GameObject& icon = set.Create(name, ui);
    // IconUnit is both the element's side and the art's pixels per world unit, so a part one unit
    // wide spans the element exactly.
    engine::RectTransform::Of(icon).SetSizeDelta({IconUnit, IconUnit});
    KindArtTable::AddImages(icon, kind, IconUnit);
    return icon;
}

}  // namespace content
