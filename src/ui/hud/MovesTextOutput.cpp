/*
 * Shows the remaining moves as text and as a flag colour. Start and each player-data update run
 * the same path: the flag and outlines are chosen first, then the number is written to the labels.
 */
#include "ui/hud/MovesTextOutput.h"

#include <stdexcept>
#include <string>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UILabel.h"

void MovesTextOutput::OnEnable() {
    EventsHolderPlayerData::OnPlayerDataUpdated.Subscribe(this, &MovesTextOutput::MovesTextUpdater);
}

void MovesTextOutput::OnDisable() {
    EventsHolderPlayerData::OnPlayerDataUpdated.Unsubscribe(this, &MovesTextOutput::MovesTextUpdater);
}

void MovesTextOutput::Start() {
    // Enabling only subscribes, so the first value is written here without waiting for an update.
    MovesTextUpdater();
}

void MovesTextOutput::MovesTextUpdater() {
    SubstituteFlagSprite();
    const std::string moves = std::to_string(AccessorPlayerData::MovesRemain());
    for (const engine::Ref<engine::UILabel>& label : _movesTexts) {
        // An empty entry in the list is skipped, whereas a missing flag or outline label throws
        // above.
        if (engine::UILabel* live = label.Get()) live->SetText(moves);
    }
}

void MovesTextOutput::SubstituteFlagSprite() {
    engine::Image* flag = _flag.Get();
    engine::UILabel* moveLeft = _outlineMoveLeftText.Get();
    engine::UILabel* movesText = _outlineMovesText.Get();
    if (flag == nullptr || moveLeft == nullptr || movesText == nullptr)
        throw std::logic_error("The moves flag \"" + GetGameObject().Name() + "\" misses a part");
    // The bound itself counts as red: with GreenAbove at 5, 6 moves give green, while 5 and 0 give
    // red. This one result picks the sprite and both outlines, so they cannot disagree.
    const bool green = AccessorPlayerData::MovesRemain() > GreenAbove;
    flag->SetSprite(green ? _greenFlag : _redFlag);
    moveLeft->SetOutlineColor(green ? _outlineMoveLeftGreenFlag : _outlineMoveLeftRedFlag);
    movesText->SetOutlineColor(green ? _outlineMovestGreenFlag : _outlineMovesRedFlag);
}
