/*
 * Turns the authored list of clips and types into a lookup table on enable and answers clip
 * requests from it. OnEnable has to run before GetAnimClip, because until then the table is empty
 * and every request throws.
 */
#include "app/holders/BallAnimationDataHolder.h"

#include <stdexcept>
#include <string>

#include "engine/runtime/Debug.h"

void BallAnimationDataHolder::OnEnable() {
    engine::Debug::Log("\t Ball animation data holder updated ");
    _animationClipDictionary.clear();
    _animClipData.assign(_animationData.size(), nullptr);
    _animTypeData.assign(_animationData.size(), AnimationType::Non);
    for (std::size_t i = 0; i < _animationData.size(); ++i) {
        const AnimationData& entry = _animationData[i];
        _animClipData[i] = entry._animationClip;
        _animTypeData[i] = entry._animationType;
        // The null test comes first, so an entry without a clip does not claim its type and a
        // later entry can still fill it.
        if (entry._animationClip == nullptr ||
            !_animationClipDictionary.emplace(entry._animationType, entry._animationClip).second) {
            engine::Debug::Log("\t There's something wrong with animations.");
        }
    }
}

const BallAnimationDataHolder::ClipPtr& BallAnimationDataHolder::GetAnimClip(AnimationType type) const {
    const auto found = _animationClipDictionary.find(type);
    if (found == _animationClipDictionary.end()) {
        throw std::out_of_range("BallAnimationDataHolder: no clip for animation type " +
                                std::to_string(static_cast<int>(type)));
    }
    // The reference points into the table, so it holds only until the next OnEnable clears it.
    return found->second;
}
