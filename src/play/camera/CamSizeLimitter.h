#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Marks an edge of the game area (or of the saga map). The two game edges are published for whoever needs
// the width of the play area; the marks count as ready once two limiters have started. Kept per run.
class CamSizeLimitter : public engine::Component {
public:
    enum class LimmiterType { GameLeft = 0, GameRight = 1, SagaMapLeft = 2, SagaMapRight = 3 };

    CamSizeLimitter() = default;
    explicit CamSizeLimitter(LimmiterType type) : _limmiterType(type) {}
    CamSizeLimitter(const CamSizeLimitter&) = default;

    void Start() override;

    static bool ReadyToUse();
    // Null until a limiter of that type has started (or once its object is gone).
    static engine::GameObject* GameLeft();
    static engine::GameObject* GameRightt();

    LimmiterType Type() const { return _limmiterType; }

private:
    LimmiterType _limmiterType = LimmiterType::GameLeft;
};
