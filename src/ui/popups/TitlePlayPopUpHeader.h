#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/widgets/TextManager.h"

// The header of the play and retry pop-ups: "Level " and the inspected level's number, written whenever it
// is enabled.
class TitlePlayPopUpHeader : public engine::Component {
public:
    TitlePlayPopUpHeader() = default;
    explicit TitlePlayPopUpHeader(TextManager* textManager) : _textManager(textManager) {}

    void OnEnable() override;

private:
    engine::Ref<TextManager> _textManager;
};
