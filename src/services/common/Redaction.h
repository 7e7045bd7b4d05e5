#pragma once

#include <string>
#include <string_view>

namespace services {

// Identifiers of the player or the device (device id, advertising id, client ids) are logged only in this
// form: the first four characters and a mask, enough to tell two apart while debugging.
std::string Redact(std::string_view identifier);

}  // namespace services
