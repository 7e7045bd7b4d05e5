#pragma once

#include "engine/scene/Component.h"

// The claim button of the gift box; the box's own ClickButtonClaim is bound beside it.
class AdditionalLayoutChristmasButtonClaim : public engine::Component {
public:
    void Click() {}
};
