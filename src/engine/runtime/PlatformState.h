#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/RuntimeSystem.h"

namespace engine {

// What the platform facades (Screen, Device, QualitySettings, UrlOpener) can be told, kept per runtime so a
// test's changes end with its runtime. Without a runtime the facades share one process-wide state.
class PlatformState final : public RuntimeSystem {
public:
    // The current runtime's state, or the process-wide one.
    static PlatformState& Current();

    // Screen
    int screenWidth = 1080;
    int screenHeight = 1920;
    int refreshRate = 60;
    bool fullScreen = true;
    std::optional<float> dpi;      // the display's when unset, else 96
    std::optional<Rect> safeArea;  // the whole screen when unset

    // Graphics quality
    std::vector<std::string> qualityNames{"Low", "Mid", "High"};
    int qualityLevel = 2;

    // Device facts forced over what the machine tells
    DeviceSettings device;

    // URL opening
    std::vector<std::string> allowedUrlSchemes{"https", "http", "market"};
    std::function<bool(const std::string&)> urlHandler;  // empty: the platform's default
};

}  // namespace engine
