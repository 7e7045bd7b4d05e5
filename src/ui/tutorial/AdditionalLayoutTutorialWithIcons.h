#pragma once

#include "ui/layouts/AdditionalLayoutAbstract.h"

// The information page about a new kind of object: opens on
// EventsHolderAdditionalLayouts::OnOpenLayoutTutorialWithIcons; backs out as the tutorial layout does.
class AdditionalLayoutTutorialWithIcons : public AdditionalLayoutAbstract {
public:
    void SubscribeToEvents() override;
    // The follow-up reopens the previous layout, then the layout hides.
    void ClickButtonBack() override;
};
