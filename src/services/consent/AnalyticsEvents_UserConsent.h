#pragma once

namespace OrvModules::UserConsent {

// The consent module's event names and parameters.
struct AnalyticsEvents_UserConsent {
    static constexpr const char* POPUP_SCREEN_SHOWN = "POPUP_SCREEN_SHOWN";
    static constexpr const char* POPUP_SCREEN_CLICKED = "POPUP_SCREEN_CLICKED";
    static constexpr const char* NAME = "name";
    static constexpr const char* SCREEN_STAGE = "screen_stage";
    static constexpr const char* BUTTON = "button";
};

}  // namespace OrvModules::UserConsent
