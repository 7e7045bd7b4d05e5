#pragma once

namespace engine {

// What a query past either end of a path does: wrap around, come back the other way, or stay at the end.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

}  // namespace engine
