#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

// One star marker of the score bar: idle until the true score reaches its score, then lit for the level.
class PanelGameplayStarManager : public engine::Component {
public:
    PanelGameplayStarManager() = default;
    PanelGameplayStarManager(engine::GameObject* stateIdle, engine::GameObject* stateActive)
        : _stateIdle(stateIdle), _stateActive(stateActive) {}

    // Finds the parent's rectangle.
    void Awake() override;
    // Idle again.
    void OnEnable() override;

    // Places the marker at that share of its parent's width.
    void SetPosition(float positionOnProgressBar);
    void CheckProgression(int score);
    void SetStateIdle();
    void SetStateActive();
    void SetScore(int score) { _score = score; }
    int Score() const { return _score; }
    bool IsLit() const;

private:
    engine::Ref<engine::GameObject> _stateIdle;
    engine::Ref<engine::GameObject> _stateActive;
    engine::Ref<engine::RectTransform> _parent;
    int _score = 0;
};
