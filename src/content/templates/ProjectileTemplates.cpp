/*
 * Adds the components that make a projectile template fly or burst, chosen by prefab kind. The
 * bullet and the rockets go through AddFollower, which gives the object its path, transmitter and
 * follower, and the projectile component then keeps a pointer to that follower. The explosion gets
 * an animation with a shared clip instead. For other kinds the object is left as it came and the
 * answer is false.
 */
#include "content/templates/ProjectileTemplates.h"

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/path/BezierPath.h"
#include "engine/path/PathCreator.h"
#include "engine/scene/GameObject.h"
#include "field/projectiles/PowerUpsPistolBullet.h"
#include "field/projectiles/RocketExplosion.h"
#include "play/path/QelBezierFollower.h"
#include "play/path/QelSplineTransmitter.h"
#include "ui/powerups/PanelPowerUpsElementsRocket.h"

namespace content {

namespace {

// A path with as many anchors as the flights write, the follower that flies it and its transmitter.
Qel::QelBezierFollower& AddFollower(engine::GameObject& object, int points) {
    // Only the number of anchors comes from the caller; they lie one unit apart along x, so 4
    // points give x = 0, 1, 2 and 3.
    std::vector<engine::Vector3> anchors;
    for (int i = 0; i < points; ++i) anchors.push_back({static_cast<float>(i), 0.0f, 0.0f});
    object.AddComponent<engine::PathCreator>(engine::BezierPath(anchors));
    object.AddComponent<Qel::QelSplineTransmitter>();
    auto& follower = object.AddComponent<Qel::QelBezierFollower>();
    follower.SetUpdateFrequency(1.0f / 60.0f);
    return follower;
}

// The burst grows and fades out; its last event takes the explosion off the field.
std::shared_ptr<const engine::AnimationClip> ExplosionClip() {
    // Built on the first call and then shared by each explosion template.
    static const std::shared_ptr<const engine::AnimationClip> clip = [] {
        auto made = std::make_shared<engine::AnimationClip>("RocketExplosion");
        // One curve serves both axes, so the burst keeps its proportions. "Sprites" is the child
        // that TemplateSet::AddArt makes, and the two names must agree.
        const auto grow =
            engine::AnimationCurve::EaseInOut(0.0f, 0.4f, ProjectileTemplates::ExplosionSeconds, 1.6f);
        made->SetCurve("Sprites", "localScale.x", grow);
        made->SetCurve("Sprites", "localScale.y", grow);
        made->SetLength(ProjectileTemplates::ExplosionSeconds);
        made->AddEvent({ProjectileTemplates::ExplosionSeconds, "EndAnimation"});
        return made;
    }();
    return clip;
}

}  // namespace

bool ProjectileTemplates::Attach(TemplateSet& /*set*/, PrefabName kind, engine::GameObject& object,
                                 engine::GameObject& /*sprites*/) {
    switch (kind) {
        case PrefabName::Bullet: {
            auto& bullet = object.AddComponent<PowerUpsPistolBullet>();
            // The follower belongs to the same object as the bullet.
            bullet._follower = &AddFollower(object, 2);
            bullet._speed = BulletSpeed;
            return true;
        }
        case PrefabName::RocketFirst:
        case PrefabName::RocketSecond:
        case PrefabName::RocketThird:
            object.AddComponent<PanelPowerUpsElementsRocket>()._follower =
                &AddFollower(object, RocketRoutePoints);
            return true;
        case PrefabName::RocketExplosion: {
            object.AddComponent<RocketExplosion>();
            auto& animation = object.AddComponent<engine::Animation>();
            animation.SetClip(ExplosionClip());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace content
