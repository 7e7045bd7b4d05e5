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
    // The active hint beats twice and ends, so the passive hint takes its balls over at the next pass; the
    // passive hint breathes gently for as long as its group stays big.
    const engine::AnimationCurve beats{
        {0.0f, 1.0f}, {0.2f, 1.18f}, {0.4f, 1.0f}, {0.6f, 1.18f}, {0.8f, 1.0f}};
    const engine::AnimationCurve breath{{0.0f, 1.0f}, {0.65f, 1.07f}, {1.3f, 1.0f}};
    std::vector<BallAnimationDataHolder::AnimationData> data{
        {ScaleClip("Appearance", engine::WrapMode::Once,
                   engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.2f, 1.0f), 0.2f),
         Type::Appearance},
        {idle, Type::Idle},
        {ScaleClip("HintActive", engine::WrapMode::Once, beats, 0.8f), Type::HintActive},
        {ScaleClip("HintPassive", engine::WrapMode::Loop, breath, 1.3f), Type::HintPassive},
        {ScaleClip("Destruction", engine::WrapMode::Once,
                   engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.2f, 0.0f), 0.2f),
         Type::Destruction},
    };
    return DataAsset::Load<BallAnimationDataHolder>(std::move(data));
}

}  // namespace content
