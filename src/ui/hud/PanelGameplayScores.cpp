/*
 * Drives the score bar and its star markers. Level-built triggers Initialization, which turns the
 * level's star scores into running sums, places the markers and only then starts listening for
 * score changes. Each change refills the bar from the buffer's score and tests the markers against
 * the score in AccessorPlayerData, so a star can light before the bar has visibly reached it.
 */
#include "ui/hud/PanelGameplayScores.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/player/AccessorPlayerDataBuffer.h"
#include "app/player/PlayerDataBuffer.h"
#include "core/events/EventsHolderCommon.h"
#include "core/qel/EventHolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "ui/hud/PanelGameplayStarManager.h"

namespace {

std::string ScoreEvent() {
    return PlayerDataBuffer::EventId(PlayerDataBuffer::EventsName::OnChangeScoreAmount);
}

}  // namespace

void PanelGameplayScores::OnEnable() {
    EventsHolderCommon::OnLevelBuilded.Subscribe(this, &PanelGameplayScores::Initialization);
    SetProgressBarAmount(0.0f);
}

void PanelGameplayScores::OnDisable() {
    EventsHolderCommon::OnLevelBuilded.Unsubscribe(this, &PanelGameplayScores::Initialization);
    // This subscription is made in Initialization, not in OnEnable, so a bar that is enabled again
    // hears scores only after the next level-built event.
    EventHolder::UnsubscribeEvent(ScoreEvent(),
                                  Qel::Action(this, &PanelGameplayScores::UpdateScoreFromBuffer));
}

void PanelGameplayScores::Initialization() {
    const std::shared_ptr<LevelDataScripObj>& level = LevelStorage::Require().CurrentLevel();
    if (!level) throw std::logic_error("The score bar has no current level");
    const std::vector<int> starScores = level->GetStarScore();
    int sum = 0;
    // Star scores 100, 200, 300 become checkpoints 100, 300, 600 with a maximum of 600. With only
    // 100 and 200 given, the third checkpoint repeats 300; entries past the third are ignored.
    for (size_t i = 0; i < _scoresOfCheckPoints.size(); ++i) {
        if (i < starScores.size()) sum += starScores[i];
        _scoresOfCheckPoints[i] = sum;
    }
    _maxScoreInCurrentLevel = static_cast<float>(sum);
    // Needs both the checkpoints and the maximum, since ShareOf divides by the latter.
    DefineStarsPosition();
    EventHolder::Subscribe(ScoreEvent(), Qel::Action(this, &PanelGameplayScores::UpdateScoreFromBuffer),
                           true);
}

float PanelGameplayScores::ShareOf(int score) const {
    // Avoids dividing by zero when the level has no star scores: the share jumps from 0 to 1 with
    // the first point.
    if (_maxScoreInCurrentLevel <= 0.0f) return score > 0 ? 1.0f : 0.0f;
    // The result is not capped: 900 of 600 gives 1.5, which SetProgressBarAmount later cuts to 1.
    return static_cast<float>(score) / _maxScoreInCurrentLevel;
}

void PanelGameplayScores::DefineStarsPosition() {
    const int count = StarCount();
    for (int i = 0; i < count; ++i) {
        PanelGameplayStarManager* star = GetStarFromContainer(i);
        // A child of the container without a star component is skipped, but still uses up its
        // checkpoint index.
        if (star == nullptr) continue;
        const int score = _scoresOfCheckPoints[static_cast<size_t>(i)];
        // Without a maximum, ShareOf(0) would put the markers at the start of the bar; the fixed 1
        // puts them at its end.
        star->SetPosition(_maxScoreInCurrentLevel > 0.0f ? ShareOf(score) : 1.0f);
        star->SetScore(score);
    }
}

void PanelGameplayScores::UpdateScoreFromBuffer() {
    SetProgressBarAmount(ShareOf(AccessorPlayerDataBuffer::Score()));
    CheckStarsProgressions();
}

void PanelGameplayScores::CheckStarsProgressions() {
    // Reads AccessorPlayerData, unlike the fill, which follows the buffer.
    const int score = AccessorPlayerData::Score();
    const int count = StarCount();
    for (int i = 0; i < count; ++i) {
        if (PanelGameplayStarManager* star = GetStarFromContainer(i)) star->CheckProgression(score);
    }
}

void PanelGameplayScores::SetProgressBarAmount(float amount) {
    RequireBar().SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

PanelGameplayStarManager* PanelGameplayScores::GetStarFromContainer(int index) const {
    engine::GameObject* container = _starsContainer.Get();
    if (container == nullptr) throw std::logic_error("The score bar has no star container");
    const engine::Transform& transform = container->GetTransform();
    // The negative test comes first because a negative index cast to size_t would become a huge
    // number.
    if (index < 0 || static_cast<size_t>(index) >= transform.ChildCount()) return nullptr;
    return transform.GetChild(static_cast<size_t>(index))
        .GetGameObject()
        .GetComponent<PanelGameplayStarManager>();
}

int PanelGameplayScores::StarCount() const {
    engine::GameObject* container = _starsContainer.Get();
    if (container == nullptr) throw std::logic_error("The score bar has no star container");
    // Three thresholds: markers beyond the third have no score to stand for.
    return static_cast<int>(std::min(container->GetTransform().ChildCount(), _scoresOfCheckPoints.size()));
}

engine::Image& PanelGameplayScores::RequireBar() const {
    engine::Image* bar = _progressBar.Get();
    if (bar == nullptr)
        throw std::logic_error("The score bar \"" + GetGameObject().Name() + "\" has no fill");
    return *bar;
}
