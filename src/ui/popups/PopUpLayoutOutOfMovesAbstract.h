#pragma once

#include "ui/popups/PopUpLayoutBuyAbstract.h"

// The pop-up that the level end opens when the moves have run out with goals missing. Two variants hear the
// event, and each opens only in its own case (no win streak running, or one running), so exactly one opens.
// A tap on its background does nothing: the player must choose.
class PopUpLayoutOutOfMovesAbstract : public PopUpLayoutBuyAbstract {
public:
    // OpenLayoutOutOfMoves on EventsHolderCommon::OnOutOfMoves, for the whole run.
    void SubscribeToEvents() override;
    void ClickBackground() override {}

    // Calls OpenLayout, which the variants guard.
    virtual void OpenLayoutOutOfMoves();

    // Giving up: the level is finished as lost and the retry pop-up follows. The button also closes the
    // pop-up, since the follow-up runs only when the pop-up is disabled.
    void LoseLevel();

protected:
    PopUpLayoutOutOfMovesAbstract() = default;
    PopUpLayoutOutOfMovesAbstract(const PopUpLayoutOutOfMovesAbstract&) = default;
};
