#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OrvModules::Analytics {

// The attribution service's progression events; the event name is the value's name.
enum class EProgressionEvent : std::int32_t {
    D3PROGRESSION_TOP_5 = 3005,
    D3PROGRESSION_TOP_20 = 3020,
    D3PROGRESSION_TOP_50 = 3050,
};

std::string NameOf(EProgressionEvent event);
// The value an event name stands for: its exact name, or the number of a defined value.
std::optional<EProgressionEvent> ParseProgressionEvent(std::string_view name);

}  // namespace OrvModules::Analytics
