#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// An ornament of the seasonal tree: lit once its reward step has been received.
class BallChristmas : public engine::Component {
public:
    BallChristmas() = default;
    BallChristmas(const BallChristmas&) = default;

    void SetLit(bool lit) {
        if (engine::GameObject* on = _stateOn.Get()) on->SetActive(lit);
    }
    bool IsLit() const { return _stateOn.Get() != nullptr && _stateOn.Get()->ActiveSelf(); }

    // Shown while the ornament is lit.
    engine::Ref<engine::GameObject> _stateOn;
};
