#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"

// The header of the win pop-up: "Score: " and the level's score in its three stacked labels (shadow,
// border, main), written whenever it is enabled.
class TitleScorePopUpHeader : public engine::Component {
public:
    TitleScorePopUpHeader() = default;
    TitleScorePopUpHeader(engine::UILabel* textShadow, engine::UILabel* textBorder, engine::UILabel* textMain)
        : _textShadow(textShadow), _textBorder(textBorder), _textMain(textMain) {}

    void OnEnable() override;

private:
    engine::Ref<engine::UILabel> _textShadow;
    engine::Ref<engine::UILabel> _textBorder;
    engine::Ref<engine::UILabel> _textMain;
};
