/*
 * Shows a scaled copy of the effect, counts a delay down in Update and then hits the field objects
 * around it. _scale serves both the effect's size and the burst's radius, so the two change
 * together.
 */
#include "field/projectiles/RocketExplosionOld.h"

#include <array>
#include <unordered_set>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "field/FieldObjectAbstract.h"

void RocketExplosionOld::LaunchExplosion(engine::Vector3 /*position*/) {
    _scale = 2.0f;
    engine::GameObject* effectTemplate = ExplosionEffect.Get();
    if (effectTemplate == nullptr) return;
    engine::GameObject& effect = engine::Instantiate(*effectTemplate);
    effect.SetActive(true);
    effect.GetTransform().SetPosition(GetTransform().Position());
    effect.GetTransform().SetLocalScale({_scale, _scale, _scale});
}

void RocketExplosionOld::Start() {
    t = 0.2f;
}

void RocketExplosionOld::Update() {
    // The timer is tested before it is reduced: with frames of 0.1 s, two updates bring 0.2 to 0
    // and the third one bursts.
    if (t > 0.0f) {
        t -= engine::Time::DeltaTime();
        return;
    }
    Burst();
}

void RocketExplosionOld::Burst() {
    _explosionRadius = _scale;
    std::array<engine::Collider2D*, MaxColliders> found{};
    const int count =
        engine::Physics2D::OverlapCircle(GetTransform().Position().XY(), _explosionRadius, found);
    std::unordered_set<const engine::GameObject*> hit;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& owner = found[static_cast<size_t>(i)]->GetGameObject();
        auto* fieldObject = owner.GetComponent<FieldObjectAbstract>();
        // An object with several colliders is found several times; the insert fails from the
        // second time on.
        if (fieldObject == nullptr || fieldObject->IsInUse() || !hit.insert(&owner).second) continue;
        fieldObject->ObjectHit(0.0f);
    }
    engine::Destroy(GetGameObject());
}
