#pragma once

#include "field/FieldObjectAbstract.h"

// The octopus spinner the level builder places from the level's spinner list: a field object of its own
// kind that adds nothing to the base; its motion is its template's animation.
class OctopusSpinner final : public FieldObjectAbstract {
public:
    OctopusSpinner() = default;
    OctopusSpinner(const OctopusSpinner&) = default;
};
