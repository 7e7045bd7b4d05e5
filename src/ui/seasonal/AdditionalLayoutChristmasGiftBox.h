#pragma once

#include "ui/layouts/AdditionalLayoutAbstract.h"

// The seasonal gift box: opens on EventsHolderAdditionalLayouts::OnOpenLayoutChristmasGiftBox; its claim
// button hides it, and the end of its hide clip (EventsHolderLayouts::OnClosedLayoutChristmasGiftBox, raised
// by its own show/hide controller) closes it and has the event screen redraw.
class AdditionalLayoutChristmasGiftBox : public AdditionalLayoutAbstract {
public:
    void SubscribeToEvents() override;
    void ClickButtonClaim();
};
