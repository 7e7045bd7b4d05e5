#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/assets/DataAsset.h"

namespace engine {
class AnimationClip;
}

// The animation clip of each ball animation type, rebuilt into a table each time the asset is enabled.
class BallAnimationDataHolder : public DataAsset {
public:
    enum class AnimationType {
        Appearance = 0,
        Idle = 1,
        HintActive = 2,
        HintPassive = 3,
        Destruction = 4,
        Non = 5
    };
    using ClipPtr = std::shared_ptr<const engine::AnimationClip>;

    struct AnimationData {
        ClipPtr _animationClip;
        AnimationType _animationType = AnimationType::Non;
    };

    explicit BallAnimationDataHolder(std::vector<AnimationData> animationData = {})
        : _animationData(std::move(animationData)) {}

    // Builds the table from the entries in order. An entry without a clip, or of a type met before, logs
    // "\t There's something wrong with animations." and stays out of the table (a repeated type keeps the
    // first entry's clip); the parallel arrays still hold every entry.
    void OnEnable() override;

    // The clip of the type; throws std::out_of_range for a type without one.
    const ClipPtr& GetAnimClip(AnimationType type) const;

    const std::vector<ClipPtr>& AnimationClips() const { return _animClipData; }
    const std::vector<AnimationType>& AnimationTyps() const { return _animTypeData; }

private:
    std::vector<AnimationData> _animationData;
    std::map<AnimationType, ClipPtr> _animationClipDictionary;
    std::vector<ClipPtr> _animClipData;
    std::vector<AnimationType> _animTypeData;
};
