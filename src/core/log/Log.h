#pragma once

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Color.h"

// The switchable, colour-tagged logger. It writes to the engine's log only while the settings switch
// LogOutput is on, wrapping the message in a rich-text colour tag. When composing the tag or reading the
// switch fails (the settings have not installed their switch yet, or reading it throws) it writes the
// bare message instead, whatever the switch says. Main thread only.
class Log {
public:
    using SwitchSource = std::function<bool()>;

    // The settings install their LogOutput switch here at start-up; an empty source uninstalls it.
    static void SetSwitchSource(SwitchSource source);

    // The current value of the switch; false while no switch is installed.
    static bool IsActiveLog();

    // "<color=" + color + ">" + info + "</color>"; no colour gives "<color=>".
    static void LogOut(std::string_view info, std::string_view color = {});
    // "<color=#RRGGBB>" + info + "</color>".
    static void LogOut(std::string_view info, const engine::Color& color);

    // Anything with a text form.
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void LogOut(
        const T& info, std::string_view color = {}) {
        LogOut(std::string_view(TextOf(info)), color);
    }
    template <class T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static void LogOut(
        const T& info, const engine::Color& color) {
        LogOut(std::string_view(TextOf(info)), color);
    }

    // Six upper-case hex digits RRGGBB: each channel times 255, rounded half to even, held within 0..255.
    static std::string ColorToHex(const engine::Color& color);

    static constexpr engine::Color ColorOk() { return _colorOk; }
    static constexpr engine::Color ColorOk2() { return _colorOk2; }
    static constexpr engine::Color ColorNotOk() { return _colorNotOk; }
    static constexpr engine::Color ColorNotOk2() { return _colorNotOk2; }
    static constexpr engine::Color ColorNeutral() { return _colorNeutral; }
    static constexpr engine::Color ColorGrayBlue() { return _colorGrayBlue; }

private:
    static constexpr engine::Color _colorOk{0.75f, 1.0f, 0.15f, 1.0f};
    static constexpr engine::Color _colorOk2{0.4f, 0.9f, 0.075f, 1.0f};
    static constexpr engine::Color _colorNotOk{1.0f, 0.15f, 0.5f, 1.0f};
    static constexpr engine::Color _colorNotOk2{1.0f, 0.7f, 0.8f, 1.0f};
    static constexpr engine::Color _colorNeutral{0.9f, 0.6f, 0.8f, 1.0f};
    static constexpr engine::Color _colorGrayBlue{0.4f, 0.4f, 0.975f, 1.0f};

    template <class T>
    static std::string TextOf(const T& info) {
        if constexpr (std::is_pointer_v<T>) {
            if (info == nullptr) return {};
        }
        std::ostringstream text;
        text << info;
        return text.str();
    }

    // Nothing when the switch is installed and off; the tagged text when it is on; the bare message when
    // the switch cannot be read or composing fails.
    static void Write(std::string_view info, const std::function<std::string()>& compose);
    static std::optional<bool> ReadSwitch();
};
