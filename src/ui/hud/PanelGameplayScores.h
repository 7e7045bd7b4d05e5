#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

class PanelGameplayStarManager;

// The score bar: it fills with the shown (counting) score as a share of the level's three star scores added
// up, and its star markers, placed at the running sums, light as the true score reaches them. A level
// without star scores leaves the bar empty until something is scored, then full, with the markers at its
// end: there is no share of nothing to show.
class PanelGameplayScores : public engine::Component {
public:
    PanelGameplayScores() = default;
    PanelGameplayScores(engine::Image* progressBar, engine::GameObject* starsContainer)
        : _progressBar(progressBar), _starsContainer(starsContainer) {}

    // Hears level-built; the bar empty.
    void OnEnable() override;
    // Stops hearing level-built and the buffer's score changes.
    void OnDisable() override;

    // On level-built: the running sums of the star scores, the markers placed, the score heard.
    void Initialization();
    void DefineStarsPosition();
    void UpdateScoreFromBuffer();
    void CheckStarsProgressions();
    void SetProgressBarAmount(float amount);
    // Null past the last marker.
    PanelGameplayStarManager* GetStarFromContainer(int index) const;

    float MaxScoreInCurrentLevel() const { return _maxScoreInCurrentLevel; }
    const std::array<int, 3>& ScoresOfCheckPoints() const { return _scoresOfCheckPoints; }
    // The share of the bar that a score stands for.
    float ShareOf(int score) const;

private:
    engine::Image& RequireBar() const;
    int StarCount() const;

    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::GameObject> _starsContainer;
    std::array<int, 3> _scoresOfCheckPoints{};
    float _maxScoreInCurrentLevel = 0.0f;
};
