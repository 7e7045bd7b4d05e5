/*
 * Builds the score text once and hands it to each label present, so the stacked copies read the
 * same.
 */
#include "ui/popups/TitleScorePopUpHeader.h"

#include <string>

#include "app/player/AccessorPlayerData.h"

void TitleScorePopUpHeader::OnEnable() {
    const std::string text = "Score: " + std::to_string(AccessorPlayerData::Score());
    for (engine::UILabel* label : {_textShadow.Get(), _textBorder.Get(), _textMain.Get()}) {
        if (label != nullptr) label->SetText(text);
    }
}
