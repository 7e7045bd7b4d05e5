#pragma once

#include <string_view>

#include "app/screen/OffsetControllerAbstract.h"

// On iPhone models with a notch, moves its rectangle's top edge 80 canvas units below its anchor.
class OffsetIPhoneController final : public OffsetControllerAbstract {
public:
    void Awake() override;

    // True for the models whose notch needs the offset (exact names only).
    static bool NeedsTopOffset(std::string_view deviceModel);
};
