#pragma once

#include "ui/layouts/AdditionalLayoutAbstract.h"

// The gift layout of the level bar's chest.
class AdditionalLayoutGift : public AdditionalLayoutAbstract {
public:
    // Opens on EventsHolderAdditionalLayouts::OnOpenLayoutGift.
    void SubscribeToEvents() override;
    // The follow-up reopens the previous layout, then the gift layout hides.
    void ClickButtonBack() override;
};
