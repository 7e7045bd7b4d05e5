#pragma once

#include <cstdint>
#include <string>

namespace OrvModules::Analytics {

// Where one event goes. There is no value 1.
enum class ETrackingEndpoint : std::int32_t { AMPLITUDE = 0, FIREBASE = 2, ADJUST = 3 };

// "AMPLITUDE", "FIREBASE", "ADJUST", or the number for any other value.
std::string NameOf(ETrackingEndpoint endpoint);

}  // namespace OrvModules::Analytics
