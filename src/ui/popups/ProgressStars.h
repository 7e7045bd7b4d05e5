#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/popups/ProsressStar.h"

// The three result stars of the win pop-up. The thresholds add up the current level's star scores; when the
// pop-up's show animation ends, every star whose threshold the score reaches is won, one after another.
class ProgressStars : public engine::Component {
public:
    ProgressStars() = default;
    ProgressStars(ProsressStar* firstStar, ProsressStar* secondStar, ProsressStar* thirdStar,
                  float delayBetweenStars)
        : _firstStar(firstStar), _secondStar(secondStar), _thirdStar(thirdStar),
          _delayBetweenStars(delayBetweenStars) {}

    // InitDelayStars.
    void Awake() override;
    // PlayAnimation on EventsHolderLayouts::OnOpenedLayout, the stars reset and the thresholds computed.
    void OnEnable() override;
    void OnDisable() override;

    // The second star waits the delay between stars, the third twice that; the first keeps its own.
    void InitDelayStars();
    void DeactivateAllStars();
    // From the current level's star scores, taken cumulatively. A level with fewer than three scores is
    // logged, and the stars it has no score for cannot be won.
    void InitScores();
    // Starts each star whose threshold the score reaches.
    void PlayAnimation();

    float ScoreFirstStar() const { return _scoreFirstStar; }
    float ScoreSecondStar() const { return _scoreSecondStar; }
    float ScoreThirdStar() const { return _scoreThirdStar; }

private:
    engine::Ref<ProsressStar> _firstStar;
    engine::Ref<ProsressStar> _secondStar;
    engine::Ref<ProsressStar> _thirdStar;
    float _delayBetweenStars = 0.5f;
    float _scoreFirstStar = 0.0f;
    float _scoreSecondStar = 0.0f;
    float _scoreThirdStar = 0.0f;
};
