#pragma once

#include "ui/layouts/AdditionalLayoutAbstract.h"

// The guided tutorial's full-screen layout: opens on EventsHolderAdditionalLayouts::OnOpenLayoutTutorial and
// holds one count of the counted tap block while open. Its back operation (also run when the tutorial panel
// has closed) returns to the previous layout.
class AdditionalLayoutTutorial : public AdditionalLayoutAbstract {
public:
    void SubscribeToEvents() override;
    // The follow-up reopens the previous layout, then the layout hides.
    void ClickButtonBack() override;
};
