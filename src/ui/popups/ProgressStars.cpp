/*
 * Enabling resets the three stars and turns the level's star scores into cumulative thresholds,
 * which stay in the fields until the layout-opened event. That event reads the player's score,
 * compares it with each threshold and activates the stars reached. The delays handed out once in
 * Awake are what make those stars appear in turn, since all of them are activated in the same
 * call.
 */
#include "ui/popups/ProgressStars.h"

#include <limits>
#include <string>
#include <vector>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderLayouts.h"
#include "engine/runtime/Debug.h"
#include "level/LevelStorage.h"

void ProgressStars::Awake() {
    InitDelayStars();
}

void ProgressStars::OnEnable() {
    EventsHolderLayouts::OnOpenedLayout.Subscribe(this, &ProgressStars::PlayAnimation);
    DeactivateAllStars();
    InitScores();
}

void ProgressStars::OnDisable() {
    EventsHolderLayouts::OnOpenedLayout.Unsubscribe(this, &ProgressStars::PlayAnimation);
}

void ProgressStars::InitDelayStars() {
    if (auto* second = _secondStar.Get()) second->SetDelayAnimation(_delayBetweenStars);
    // With the default delay of 0.5 the second star waits 0.5 seconds and the third 1.0, both
    // counted from the same moment.
    if (auto* third = _thirdStar.Get()) third->SetDelayAnimation(2.0f * _delayBetweenStars);
}

void ProgressStars::DeactivateAllStars() {
    for (ProsressStar* star : {_firstStar.Get(), _secondStar.Get(), _thirdStar.Get()}) {
        if (star != nullptr) star->Init();
    }
}

void ProgressStars::InitScores() {
    std::vector<int> starScores;
    LevelStorage* storage = LevelStorage::Instance();
    // Without a storage or a current level the list stays empty, so the log reports 0 scores and
    // all three thresholds become infinite.
    if (storage != nullptr && storage->CurrentLevel()) starScores = storage->CurrentLevel()->GetStarScore();
    if (starScores.size() < 3) {
        engine::Debug::LogError("\t ProgressStars: the level has " + std::to_string(starScores.size()) +
                                " star scores instead of 3; the stars without one cannot be won");
    }
    // A star without a score is out of reach rather than free.
    const float unreachable = std::numeric_limits<float>::infinity();
    // Scores of 100, 200 and 300 give thresholds of 100, 300 and 600.
    float total = 0.0f;
    float* thresholds[] = {&_scoreFirstStar, &_scoreSecondStar, &_scoreThirdStar};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i < starScores.size()) {
            total += static_cast<float>(starScores[i]);
            *thresholds[i] = total;
        } else {
            *thresholds[i] = unreachable;
        }
    }
}

void ProgressStars::PlayAnimation() {
    const auto score = static_cast<float>(AccessorPlayerData::Score());
    // The comparison includes equality, so a score exactly on the threshold wins the star.
    if (auto* first = _firstStar.Get(); first != nullptr && _scoreFirstStar <= score) first->Activate();
    if (auto* second = _secondStar.Get(); second != nullptr && _scoreSecondStar <= score) second->Activate();
    if (auto* third = _thirdStar.Get(); third != nullptr && _scoreThirdStar <= score) third->Activate();
}
