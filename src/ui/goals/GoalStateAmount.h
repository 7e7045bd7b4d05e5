#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

// The amount label of a goal entry.
class GoalStateAmount : public engine::Component {
public:
    GoalStateAmount() = default;
    explicit GoalStateAmount(engine::UILabel* text) : _text(text) {}

    // Throws when the label is missing.
    void SetText(const std::string& text);

private:
    engine::Ref<engine::UILabel> _text;
};
