#pragma once

#include "engine/scene/Ref.h"
#include "ui/elements/Element.h"

#include "ui/widgets/TextManager.h"

// One look of the moves counter (green or red): while shown it writes the shown moves on every update of
// the per-level buffer.
class PanelGameplayMovesState : public Element {
public:
    PanelGameplayMovesState() = default;
    explicit PanelGameplayMovesState(TextManager* amount) : _amount(amount) {}

    // UpdateAmount, then hears the buffer's update (once).
    void OnEnable() override;
    void OnDisable() override;

    void UpdateAmount();

private:
    engine::Ref<TextManager> _amount;
};
