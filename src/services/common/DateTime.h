#pragma once

#include "engine/runtime/DateTime.h"

namespace services {

// The services store dates in the packed binary form (ToBinary) and work in UTC only.
using DateTime = engine::DateTime;

}  // namespace services
