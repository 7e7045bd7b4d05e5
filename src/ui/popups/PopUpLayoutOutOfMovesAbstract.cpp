/*
 * Passes the out-of-moves event to the virtual OpenLayout, where a variant may decline it;
 * LoseLevel reports the loss and sets the retry pop-up as the follow-up.
 */
#include "ui/popups/PopUpLayoutOutOfMovesAbstract.h"

#include "core/events/EventsHolderCommon.h"
#include "ui/layouts/ControllerPopUpLayouts.h"

void PopUpLayoutOutOfMovesAbstract::SubscribeToEvents() {
    PopUpLayoutBuyAbstract::SubscribeToEvents();
    EventsHolderCommon::OnOutOfMoves.Subscribe(this, &PopUpLayoutOutOfMovesAbstract::OpenLayoutOutOfMoves);
}

void PopUpLayoutOutOfMovesAbstract::OpenLayoutOutOfMoves() {
    OpenLayout();
}

void PopUpLayoutOutOfMovesAbstract::LoseLevel() {
    EventsHolderCommon::LevelFinished(false);
    ControllerPopUpLayouts::SetActionOpenLayoutRetry();
}
