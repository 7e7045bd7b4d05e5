/*
 * Hands a path copy to one of two walkers and, once that walker's progress reads exactly 1,
 * destroys path and symbol together; SetSpline serves the walker that `_type` selects at that
 * moment, so `_type` has to be set first.
 */
#include "play/coins/SymbolBezierWalker.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"

engine::BezierWalker* SymbolBezierWalker::SelectedWalker() const {
    if (_type == TypesBezierWalkers::Time) return _bezierWalkerWithTime.Get();
    return _bezierWalkerWithSpeed.Get();
}

void SymbolBezierWalker::SetSpline(Tidepop::Spline* spline) {
    _spline = spline;
    if (engine::BezierWalker* walker = SelectedWalker())
        walker->SetSpline(spline != nullptr ? spline->GetBezierSpline() : nullptr);
}

void SymbolBezierWalker::Update() {
    if (!_destroyAtTheEnd || _destroying) return;
    const engine::BezierWalker* walker = SelectedWalker();
    if (walker != nullptr && walker->NormalizedT() == 1.0f) DestroySymbolAnimation();
}

void SymbolBezierWalker::DestroySymbolAnimation() {
    // Update tests this flag first, so an Update that still runs after the arrival does not start
    // the removal again.
    _destroying = true;
    if (Tidepop::Spline* spline = _spline.Get()) spline->Destroy();
    engine::Destroy(GetGameObject());
}

void SymbolBezierWalker::EnabledBezierWalkerWithTime() {
    if (engine::BezierWalkerWithTime* walker = _bezierWalkerWithTime.Get()) walker->SetEnabled(true);
}
