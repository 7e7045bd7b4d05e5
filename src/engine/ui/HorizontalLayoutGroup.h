#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row, left to right.
class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    HorizontalLayoutGroup(const HorizontalLayoutGroup& other) = default;
};

}  // namespace engine
