/*
 * Launches a balloon on a freshly drawn flight and, through the follower's end callback, launches
 * it again at each arrival. The look is drawn before the follower is checked, so a balloon without
 * a follower, or with a path of fewer than three points, is still dressed but starts no flight.
 */
#include "play/scenery/GameSceneFlyingDecoration.h"

#include "engine/runtime/Random.h"
#include "engine/scene/Transform.h"

namespace {

float Drawn(int min, int maxExclusive) {
    return static_cast<float>(engine::Random::Range(min, maxExclusive));
}

}  // namespace

void GameSceneFlyingDecoration::LaunchObject() {
    engine::SpriteRenderer* picture = _ballonObject.Get();
    if (picture != nullptr) {
        if (!_ballonsSprite.empty()) {
            const int index = engine::Random::Range(0, static_cast<int>(_ballonsSprite.size()));
            picture->SetSprite(_ballonsSprite[static_cast<std::size_t>(index)]);
        }
        // Orders from -2 to 1, the upper end excluded.
        picture->SetSortingOrder(engine::Random::Range(-2, 2));
    }
    _sizeObject = engine::Random::Range(0.5f, 1.5f);
    GetTransform().SetLocalScale({_sizeObject, _sizeObject, 0.0f});

    QelFollower = GetComponent<Qel::QelBezierFollower>();
    Qel::QelBezierFollower* follower = QelFollower.Get();
    if (follower == nullptr) return;
    spline = follower->GetCurrentSpline();
    if (spline->GetPointCount() < 3) return;
    const auto h = static_cast<float>(_lastPointHeight);
    float startX = 0.0f;
    if (!RandomPositionXSpawn.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(RandomPositionXSpawn.size()) - 1);
        startX = static_cast<float>(RandomPositionXSpawn[static_cast<std::size_t>(index)]);
    }
    spline->SetPosition(0, {startX, 0.0f, 0.0f});
    spline->SetPosition(1, {Drawn(-3, 3), 0.3f * h, 0.0f});
    spline->SetPosition(2, {Drawn(-5, 5), 0.6f * h, 0.0f});
    // With a height of 110 the points rise through 0, 33, 66 and 110. On a three-point path this
    // line overwrites point 2, so the 0.6 step drops out.
    spline->SetPosition(spline->GetPointCount() - 1, {Drawn(-5, 5), h, 0.0f});
    const int duration = engine::Random::Range(40, 60);
    follower->LaunchTimeSingle(
        *spline, static_cast<float>(duration), [this] { Reset(); }, false);
}
