#pragma once

#include "app/screen/OffsetControllerAbstract.h"
#include "engine/math/Vector2.h"

// On Android, fits its rectangle's anchors to the safe area: always left and right, top and bottom as
// chosen. Follows the anchors-defined event for the rest of its life.
class OffsetAndroidController final : public OffsetControllerAbstract {
public:
    enum class OffsetTypes { None = 0, Top = 1, Bottom = 2, TopAndBottom = 3 };

    struct Anchors {
        engine::Vector2 min;
        engine::Vector2 max;
        bool operator==(const Anchors&) const = default;
    };

    OffsetAndroidController() = default;
    explicit OffsetAndroidController(OffsetTypes offsetTypes) : _offsetTypes(offsetTypes) {}

    // Subscribes Initialization to the anchors-defined event, then runs it once.
    void Awake() override;
    virtual void Initialization();

    // The anchors a rectangle with `current` anchors takes from the safe area's (left, bottom, right, top).
    static Anchors Fitted(OffsetTypes offsetTypes, Anchors current, float left, float bottom, float right,
                          float top);

private:
    OffsetTypes _offsetTypes = OffsetTypes::None;
};
