#pragma once

#include "ui/layouts/AdditionalLayoutAbstract.h"

// The store layout: opens on EventsHolderAdditionalLayouts::OnOpenLayoutStore and returns to the layout
// that led to it through its back button.
class AdditionalLayoutStore : public AdditionalLayoutAbstract {
public:
    void SubscribeToEvents() override;
    // The follow-up reopens the previous layout, then the store hides.
    void ClickButtonBack() override;
};
