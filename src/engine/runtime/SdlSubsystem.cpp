/*
 * Starts SDL subsystems on request and records the flags it started itself, so the destructor
 * leaves alone those already running.
 */
#include "engine/runtime/SdlSubsystem.h"

#include <SDL.h>

namespace engine {

SdlSubsystem::~SdlSubsystem() {
    if (_started != 0) SDL_QuitSubSystem(_started);
}

bool SdlSubsystem::Start(uint32_t flags, std::string& error) {
    if (SDL_WasInit(flags) == flags) return true;
    if (SDL_InitSubSystem(flags) != 0) {
        error = SDL_GetError();
        return false;
    }
    _started |= flags;
    return true;
}

}  // namespace engine
