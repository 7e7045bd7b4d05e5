/*
 * Buffers incoming texts and writes them to world and UI labels in step with an update animation.
 * UpdateText appends a text, then starts the update clip or, with no clip or one already playing,
 * writes from the buffer at once. Three methods registered for clips to call do the rest: one
 * writes the current entry, one skips ahead and replays the clip while entries wait, and one
 * checks the labels and starts the idle clip.
 */
#include "ui/widgets/TextCtrl.h"

#include <cmath>
#include <stdexcept>

#include "core/singleton/IReadyToUseExtention.h"
#include "engine/anim/ClipMethods.h"
#include "engine/scene/GameObject.h"

namespace {

[[maybe_unused]] const bool clipMethods =
    engine::ClipMethods::Register(&TextCtrl::UpdateTextFromBuffer, "UpdateTextFromBuffer") &&
    engine::ClipMethods::Register(&TextCtrl::CheckAndLaunchAnimation, "CheckAndLaunchAnimation") &&
    engine::ClipMethods::Register(&TextCtrl::VerifyTextContent, "VerifyTextContent");

// The first label of the list that still exists.
template <class Label>
Label* FirstLabel(const std::vector<engine::Ref<Label>>& labels) {
    for (const auto& label : labels)
        if (Label* l = label.Get()) return l;
    return nullptr;
}

}  // namespace

// The buffer, the position in it and the clip length are left out, so a copy starts with no
// pending text.
TextCtrl::TextCtrl(const TextCtrl& other)
    : Component(other),
      ITextCtrl(other),
      _worldLabels(other._worldLabels),
      _uiLabels(other._uiLabels),
      _animations(other._animations),
      _updateAnimationClip(other._updateAnimationClip),
      _idleAnimationClip(other._idleAnimationClip) {}

template <class F>
void TextCtrl::ForEachAnimation(F&& f) const {
    for (const auto& animation : _animations)
        if (engine::Animation* a = animation.Get()) f(*a);
}

engine::Animation& TextCtrl::FirstAnimation() const {
    for (const auto& animation : _animations)
        if (engine::Animation* a = animation.Get()) return *a;
    throw std::logic_error("\"" + GetGameObject().Name() +
                           "\" has an update clip but no animation to play it");
}

std::string TextCtrl::Text() const {
    return _textList.empty() ? std::string() : _textList.back();
}

void TextCtrl::UpdateText(std::string newText) {
    _textList.push_back(std::move(newText));
    // The clip is tested first because FirstAnimation throws when no animation is left, which is
    // acceptable for a text without an update clip.
    if (!_updateAnimationClip || FirstAnimation().IsPlaying()) {
        UpdateTextFromBuffer();
    } else {
        PlayAnimation(_updateAnimationClip->Name(), false, 1.0f, false);
    }
}

void TextCtrl::UpdateTextFromBuffer() {
    if (_textList.empty()) return;
    const int count = static_cast<int>(_textList.size());
    // With 5 texts and position 3, entry 3 is shown and the buffer kept; from position 4 on, the
    // newest is shown and the buffer emptied.
    if (_currentPosition < count - 1) {
        InsertTextInComponents(_textList[static_cast<size_t>(_currentPosition)]);
        return;
    }
    InsertTextInComponents(_textList.back());
    _textList.clear();
    _currentPosition = 0;
}

void TextCtrl::CheckAndLaunchAnimation() {
    const int count = static_cast<int>(_textList.size());
    if (!_updateAnimationClip || _currentPosition >= count - 1) return;
    // Skips about half of what is left, so a backlog is caught up in a few plays. With 5 texts
    // from 0, the position becomes 0 + 2 + 1 = 3 and the speed the fourth root of 5, about 1.5;
    // the next call gives 3 + 1 + 1 = 5, past the end, so the speed is 1 and the newest text is
    // written.
    _currentPosition += (count - _currentPosition) / 2 + 1;
    const float speed = _currentPosition < count ? std::sqrt(std::sqrt(static_cast<float>(count))) : 1.0f;
    PlayAnimation(_updateAnimationClip->Name(), false, speed, true);
}

void TextCtrl::VerifyTextContent() {
    // An empty buffer has settled on its newest value: the labels show it already.
    if (!_textList.empty()) {
        const std::string newest = _textList.back();
        // One live label of each kind stands for its list. On a mismatch the newest text goes
        // through UpdateText again and the idle clip is not started.
        if (engine::Label* world = FirstLabel(_worldLabels); world != nullptr && world->Text() != newest) {
            UpdateText(newest);
            return;
        }
        if (engine::UILabel* ui = FirstLabel(_uiLabels); ui != nullptr && ui->Text() != newest) {
            UpdateText(newest);
            return;
        }
    }
    if (_idleAnimationClip) PlayAnimation(_idleAnimationClip->Name(), false, 1.0f, false);
}

void TextCtrl::InsertTextInComponents(const std::string& newText) {
    for (const auto& label : _worldLabels)
        if (engine::Label* l = label.Get()) l->SetText(newText);
    for (const auto& label : _uiLabels)
        if (engine::UILabel* l = label.Get()) l->SetText(newText);
}

void TextCtrl::PlayAnimation(const std::string& animClipName, bool queued, float speed, bool useStop) {
    ForEachAnimation([&](engine::Animation& animation) {
        if (useStop) animation.Stop();
        engine::AnimationState* state = animation.GetState(animClipName);
        // Animations earlier in the list have already been started when a later one turns out to
        // lack the clip.
        if (state == nullptr) {
            throw std::logic_error("\"" + animation.GetGameObject().Name() + "\" holds no clip \"" +
                                   animClipName + "\"");
        }
        state->speed = speed;
        if (queued) {
            animation.PlayQueued(animClipName);
        } else {
            animation.Play(animClipName);
        }
    });
}

void TextCtrl::AddAnimationClip(const std::shared_ptr<const engine::AnimationClip>& animClip) {
    if (!animClip) return;
    ForEachAnimation([&](engine::Animation& animation) { animation.AddClip(animClip, animClip->Name()); });
}

void TextCtrl::FillAnimation() {
    AddAnimationClip(_updateAnimationClip);
    AddAnimationClip(_idleAnimationClip);
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, true);
}

void TextCtrl::Awake() {
    // Clips are added first, since PlayAnimation throws for a clip an animation does not hold.
    FillAnimation();
    if (_updateAnimationClip) {
        PlayAnimation(_updateAnimationClip->Name(), true, 1.0f, false);
        _animLength = _updateAnimationClip->Length();
    }
}

void TextCtrl::OnEnable() {
    // Texts still buffered are kept; reading restarts at the oldest.
    _currentPosition = 0;
}
