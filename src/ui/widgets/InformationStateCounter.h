#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/widgets/InformationState.h"

// A number shown on a label (goal cells, power-up badges).
class InformationStateCounter : public InformationState {
public:
    // Throws when the label is missing.
    void SetText(std::string text);

    void SetLabel(engine::UILabel* label) { _text = label; }

private:
    engine::Ref<engine::UILabel> _text;
};
