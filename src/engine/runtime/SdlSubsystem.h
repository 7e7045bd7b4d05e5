#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Holds one SDL subsystem (video, audio...) for its owner: starts it when nobody has, and stops it again
// when the holder goes, only if it was the one that started it.
class SdlSubsystem {
public:
    SdlSubsystem() = default;
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

    // Starts `flags` (SDL_INIT_...) unless it runs already; false with SDL's reason in `error` on failure.
    bool Start(uint32_t flags, std::string& error);

private:
    uint32_t _started = 0;
};

}  // namespace engine
