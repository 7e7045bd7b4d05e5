#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/widgets/ITextCtrl.h"

// A text shown with an animation for every change. Values written in quick succession (a score, a moves
// counter) are buffered and shown as a short sequence: a value written while the update clip is playing is
// shown at once (the oldest still waiting, or the newest, which settles the buffer); the update clip's
// events then step through the rest, skipping half of what waits each time and replaying the clip faster,
// so a long burst settles in a few accelerated steps.
//
// The update and idle clips call, through their events, UpdateTextFromBuffer, CheckAndLaunchAnimation and
// VerifyTextContent on the object that plays them.
class TextCtrl : public engine::Component, public ITextCtrl {
public:
    TextCtrl() = default;
    // A copy takes the editor-set fields; its buffer starts empty.
    TextCtrl(const TextCtrl& other);

    // The newest value still buffered; "" once the buffer has settled.
    std::string Text() const override;
    void SetText(std::string text) override { UpdateText(std::move(text)); }

    // Buffers the value, then shows a value at once (no update clip, or an animation running) or starts the
    // update clip. Throws when there is an update clip but no animation component to play it.
    void UpdateText(std::string newText);
    // Shows the buffered value at the current position while older values wait; else the newest, emptying
    // the buffer.
    void UpdateTextFromBuffer();
    // Skips ahead through a burst: half of the values waiting plus one, replaying the update clip at the
    // fourth root of the buffer's count while values still wait.
    void CheckAndLaunchAnimation();
    // Writes the newest buffered value again when a label does not show it; otherwise plays the idle clip.
    void VerifyTextContent();
    void InsertTextInComponents(const std::string& newText);
    // Plays the named clip on every animation component: stopping first when asked, queued after the current
    // clip or at once, at the given speed. Throws for a clip a component does not hold.
    void PlayAnimation(const std::string& animClipName, bool queued, float speed, bool useStop);
    void AddAnimationClip(const std::shared_ptr<const engine::AnimationClip>& animClip);

    // Adds the clips to the animation components, reports the control ready and plays the update clip once.
    void Awake() override;
    // Shows from the start of the buffer again.
    void OnEnable() override;

    // Editor-set fields.
    void SetWorldLabels(std::vector<engine::Ref<engine::Label>> labels) { _worldLabels = std::move(labels); }
    void SetUILabels(std::vector<engine::Ref<engine::UILabel>> labels) { _uiLabels = std::move(labels); }
    void SetAnimations(std::vector<engine::Ref<engine::Animation>> animations) {
        _animations = std::move(animations);
    }
    void SetUpdateAnimationClip(std::shared_ptr<const engine::AnimationClip> clip) {
        _updateAnimationClip = std::move(clip);
    }
    void SetIdleAnimationClip(std::shared_ptr<const engine::AnimationClip> clip) {
        _idleAnimationClip = std::move(clip);
    }
    // How many values wait in the buffer.
    int BufferedCount() const { return static_cast<int>(_textList.size()); }

private:
    void FillAnimation();
    engine::Animation& FirstAnimation() const;
    template <class F>
    void ForEachAnimation(F&& f) const;

    std::vector<engine::Ref<engine::Label>> _worldLabels;
    std::vector<engine::Ref<engine::UILabel>> _uiLabels;
    std::vector<engine::Ref<engine::Animation>> _animations;
    std::shared_ptr<const engine::AnimationClip> _updateAnimationClip;
    std::shared_ptr<const engine::AnimationClip> _idleAnimationClip;

    std::vector<std::string> _textList;
    int _currentPosition = 0;
    float _animLength = 0.0f;
};
