/*
 * Sends paint drops at randomly chosen coloured balls and then destroys its own object. OnEnable
 * hides the visuals, plans an immediate departure and asks GetBallsTarget for targets; a launch
 * replaces that plan with a later one through LeaveAfter. If a chosen ball has gone, RetryAfter
 * gathers targets again after a delay. The coroutine held in _leaving decides when the object
 * goes.
 */
#include "field/paint/PaintDrop.h"

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/events/EventsHolderAudio.h"
#include "core/tools/ToolStrings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Objects.h"
#include "engine/tween/Tweens.h"
#include "field/INormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

namespace {

constexpr std::string_view PainterPrefix = "PaintDrop";

}  // namespace

PrefabName PaintDrop::GetIdEnumByGameObjectName() const {
    std::string name = ToolStrings::CutString(GetGameObject().Name(), ToolStrings::_wClone);
    // Only the prefix is swapped, so "PaintDropOrange" is looked up as "BallOrange"; a name the
    // catalogue does not know gives Non.
    if (std::string_view(name).substr(0, PainterPrefix.size()) == PainterPrefix)
        name = "Ball" + name.substr(PainterPrefix.size());
    return ObjectsStorage::RequireCatalogue()->TryGetPrefabEnumIdByString(name).value_or(PrefabName::Non);
}

void PaintDrop::OnEnable() {
    FieldObjectAbstract::OnEnable();
    TurnOffVisials();
    // This must precede the search: with no target the zero delay stands, while a launch replaces
    // it; in the reverse order it would cut the launch short.
    LeaveAfter(0.0f);
    GetBallsTarget(PrefabName::BallOrange, DropsPerPainter);
}

void PaintDrop::TurnOffVisials() {
    for (const TargetInfo& info : _paintDropVisualParent) {
        if (engine::GameObject* visuals = info._visuals.Get()) visuals->SetActive(false);
        for (const engine::Ref<engine::ParticleSystem>& effect :
             {info._particleSys, info._particleSysSecondary}) {
            if (engine::ParticleSystem* live = effect.Get()) live->Stop();
        }
    }
    for (const engine::Ref<engine::ParticleSystem>& glare : _particleSysGlare) {
        if (engine::ParticleSystem* live = glare.Get()) live->Stop();
    }
}

void PaintDrop::GetBallsTarget(PrefabName kindToSkip, int numberOfDrops, int /*randomValue*/) {
    std::vector<engine::Ref<engine::GameObject>> ballsToBePainted;
    // With Non no ball is gathered, so the call launches nothing and leaves the departure plan
    // alone.
    if (kindToSkip != PrefabName::Non) {
        const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
        const std::type_index type = typeid(INormalColoredBallObject);
        // Positions run among active balls only, so this bound and the lookup below must use the
        // same active state.
        const int count = registry.GetObjectsAmountOfTypeByActiveState(type, true);
        for (int i = 0; i < count; ++i) {
            PoolManagerDataContainer& record =
                registry.GetPoolManagerDataContainerOfTypeByPositionIdActiveState(type, i, true);
            const IFieldObject* ball = record.IFieldObject();
            if (ball != nullptr && ball->GetObjectId() != kindToSkip)
                ballsToBePainted.emplace_back(record.GameObject());
        }
    }
    if (ballsToBePainted.empty()) return;
    const int last = static_cast<int>(ballsToBePainted.size()) - 1;
    for (int drop = 0; drop < numberOfDrops; ++drop) {
        const int index = last == 0 ? 0 : engine::Random::Range(0, last);
        const engine::GameObject* ball = ballsToBePainted[static_cast<std::size_t>(index)].Get();
        if (ball == nullptr) {
            engine::Debug::Log("NULL object is already destroyed");
            StartCoroutine(RetryAfter(RetryDelay));
            // The departure is pushed past the retry, since otherwise the object could be
            // destroyed before it gathers targets again; the remaining drops are abandoned and the
            // retry starts a full set.
            LeaveAfter(RetryDelay + JumpDuration);
            return;
        }
        engine::Debug::Log("NOT NULL");
        LaunchDropToTarget(*ball);
    }
}

engine::Routine PaintDrop::RetryAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    GetBallsTarget(GetObjectId(), DropsPerPainter);
}

void PaintDrop::LaunchDropToTarget(const engine::GameObject& ball) {
    engine::GameObject* container = _dropObjectContainer.Get();
    if (container == nullptr) return;
    engine::Tweens::PunchPosition(container->GetTransform(), ball.GetTransform().Position(), JumpDuration, 10,
                                  1.0f);
    // Without a container this is not reached and the earlier plan stands; each launch restarts
    // the wait to cover the latest jump.
    LeaveAfter(JumpDuration);
}

void PaintDrop::LeaveAfter(float delay) {
    // Only the latest plan may run; an older coroutine left alive would destroy the object at its
    // earlier time.
    if (_leaving) StopCoroutine(_leaving);
    _leaving = StartCoroutine(DestroyAfter(delay));
}

engine::Routine PaintDrop::DestroyAfter(float delay) {
    co_await engine::WaitForSeconds(delay);
    engine::Destroy(GetGameObject());
}

void PaintDrop::PlaySoundOfDestruction() {
    EventsHolderAudio::PlayableObjectIced();
}
