#include "content/templates/BallAnimations.h"

#include <string>

#include "app/holders/BallAnimationDataHolder.h"
#include "engine/anim/AnimationClip.h"

namespace content {

namespace {

using Type = BallAnimationDataHolder::AnimationType;

constexpr const char* SpritesPath = "Sprites";

std::shared_ptr<engine::AnimationClip> ScaleClip(const std::string& name, engine::WrapMode mode,
                                                 engine::AnimationCurve curve, float length) {
    auto clip = std::make_shared<engine::AnimationClip>(name, mode);
    clip->SetCurve(SpritesPath, "localScale.x", curve);
    clip->SetCurve(SpritesPath, "localScale.y", curve);
    clip->SetLength(length);
    return clip;
}

}  // namespace

std::shared_ptr<const BallAnimationDataHolder> BallAnimations::Make() {
    // Idle animates nothing, so the lone ball's squash owns the sprites' scale.
    auto idle = std::make_shared<engine::AnimationClip>("Idle", engine::WrapMode::Loop);
    idle->SetLength(1.0f);
    const engine::AnimationCurve pulse{{0.0f, 1.0f}, {0.325f, 1.12f}, {0.65f, 1.0f}};
    std::vector<BallAnimationDataHolder::AnimationData> data{
        {ScaleClip("Appearance", engine::WrapMode::Once, engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.2f, 1.0f),
                   0.2f),
         Type::Appearance},
        {idle, Type::Idle},
        {ScaleClip("HintActive", engine::WrapMode::Loop, pulse, 0.65f), Type::HintActive},
        {ScaleClip("HintPassive", engine::WrapMode::Loop, engine::AnimationCurve::Constant(0.0f, 0.65f, 1.0f),
                   0.65f),
         Type::HintPassive},
        {ScaleClip("Destruction", engine::WrapMode::Once, engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.2f, 0.0f),
                   0.2f),
         Type::Destruction},
    };
    return DataAsset::Load<BallAnimationDataHolder>(std::move(data));
}

}  // namespace content
