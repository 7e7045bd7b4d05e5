/*
 * Keeps references to scene objects and hands them out through plain getters and setters, with no
 * logic of its own.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "play/coins/Rout.h"

// The scene's three rocket routes and the rockets' parent (nothing reads them).
class RocketRoutPosition : public engine::Component {
public:
    RocketRoutPosition() = default;
    RocketRoutPosition(const RocketRoutPosition&) = default;

    // The getters pass on what the reference holds without a check, so a caller has to be ready
    // for null.
    Rout* RocketRoutLeft() const { return _rocketRoutLeft.Get(); }
    void SetRocketRoutLeft(Rout* rout) { _rocketRoutLeft = rout; }
    Rout* RocketRoutMain() const { return _rocketRoutMain.Get(); }
    void SetRocketRoutMain(Rout* rout) { _rocketRoutMain = rout; }
    Rout* RocketRoutRight() const { return _rocketRoutRight.Get(); }
    void SetRocketRoutRight(Rout* rout) { _rocketRoutRight = rout; }
    engine::GameObject* RocketInstantiateParent() const { return _rocketInstantiateParent.Get(); }
    void SetRocketInstantiateParent(engine::GameObject* parent) { _rocketInstantiateParent = parent; }
    // A single extra object kept beside the routes; it has no link to any of them here.
    engine::GameObject* Point1() const { return _point1.Get(); }
    void SetPoint1(engine::GameObject* point) { _point1 = point; }

private:
    // Setting one route leaves the other two as they were.
    engine::Ref<Rout> _rocketRoutLeft;
    engine::Ref<Rout> _rocketRoutMain;
    engine::Ref<Rout> _rocketRoutRight;
    engine::Ref<engine::GameObject> _rocketInstantiateParent;
    engine::Ref<engine::GameObject> _point1;
};
