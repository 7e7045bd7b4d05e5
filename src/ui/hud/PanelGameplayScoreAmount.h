#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

// The score bar's number: the shown (counting) score, rewritten on every update of the per-level buffer, so
// it rises in step with the bar.
class PanelGameplayScoreAmount : public engine::Component {
public:
    PanelGameplayScoreAmount() = default;
    explicit PanelGameplayScoreAmount(engine::UILabel* text) : _text(text) {}

    // UpdateAmount, then hears the buffer's update (once).
    void OnEnable() override;
    void OnDisable() override;

    void UpdateAmount();

private:
    engine::Ref<engine::UILabel> _text;
};
