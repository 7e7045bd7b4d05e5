#pragma once

#include <cstdint>

#include "engine/path/BezierWalkerWithSpeed.h"
#include "engine/path/BezierWalkerWithTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "play/coins/Spline.h"

// A flying symbol: one of the library's walkers (over a travel time or at a speed) moves it along its path
// copy; with `_destroyAtTheEnd` the symbol and its path go once the walker reaches the end.
class SymbolBezierWalker : public engine::Component {
public:
    enum class TypesBezierWalkers : std::int32_t { Time = 0, Speed = 1 };

    SymbolBezierWalker() = default;
    SymbolBezierWalker(const SymbolBezierWalker&) = default;

    // Arrival: the selected walker's progress is exactly 1.
    void Update() override;
    // Destroys the path copy's object and the symbol's own.
    virtual void DestroySymbolAnimation();
    // Bound in the scene data.
    void EnabledBezierWalkerWithTime();

    Tidepop::Spline* GetSpline() const { return _spline.Get(); }
    // Keeps the path copy and hands its library spline to the walker that `_type` selects.
    void SetSpline(Tidepop::Spline* spline);
    engine::BezierWalker* SelectedWalker() const;

    // Editor-set.
    bool _destroyAtTheEnd = true;
    TypesBezierWalkers _type = TypesBezierWalkers::Time;
    engine::Ref<engine::BezierWalkerWithTime> _bezierWalkerWithTime;
    engine::Ref<engine::BezierWalkerWithSpeed> _bezierWalkerWithSpeed;

private:
    engine::Ref<Tidepop::Spline> _spline;
    bool _destroying = false;
};
