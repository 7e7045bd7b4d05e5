/*
 * Decides for each message whether to write it tagged, bare or not at all. Both LogOut overloads
 * hand Write a function that composes the tagged text, so nothing is composed while the switch is
 * off.
 */
#include "core/log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/runtime/Debug.h"

namespace {

// Created on first use, so it is ready even for calls made during static initialisation.
Log::SwitchSource& Source() {
    static Log::SwitchSource source;
    return source;
}

// Computed in float on purpose: 0.9 x 255 is 229.5 in float (E6), 229.49... in double (E5).
int Channel(float value) {
    const float scaled = std::nearbyint(value * 255.0f);
    if (!(scaled >= 0.0f)) return 0;  // also NaN
    return static_cast<int>(std::min(scaled, 255.0f));
}

}  // namespace

void Log::SetSwitchSource(SwitchSource source) {
    Source() = std::move(source);
}

std::optional<bool> Log::ReadSwitch() {
    const SwitchSource& source = Source();
    if (!source) return std::nullopt;
    try {
        return source();
    } catch (...) {
        return std::nullopt;
    }
}

bool Log::IsActiveLog() {
    // False here does not mean silence: with no readable switch, Write still logs the bare
    // message.
    return ReadSwitch().value_or(false);
}

void Log::Write(std::string_view info, const std::function<std::string()>& compose) {
    const std::optional<bool> active = ReadSwitch();
    // Only a switch that was read and is off suppresses the message.
    if (active.has_value() && !*active) return;
    if (active.has_value()) {
        try {
            engine::Debug::Log(compose());
            return;
        } catch (...) {
            // fall through to the bare message
        }
    }
    engine::Debug::Log(info);
}

void Log::LogOut(std::string_view info, std::string_view color) {
    Write(info, [&] {
        std::string text;
        text.reserve(info.size() + color.size() + 16);
        text.append("<color=").append(color).append(">").append(info).append("</color>");
        return text;
    });
}

void Log::LogOut(std::string_view info, const engine::Color& color) {
    Write(info, [&] { return "<color=#" + ColorToHex(color) + ">" + std::string(info) + "</color>"; });
}

std::string Log::ColorToHex(const engine::Color& color) {
    // Six digits and the terminator; Channel's limit of 255 keeps each channel to two digits.
    // ColorNeutral (0.9, 0.6, 0.8) gives "E699CC".
    char digits[7];
    std::snprintf(digits, sizeof(digits), "%02X%02X%02X", Channel(color.r), Channel(color.g),
                  Channel(color.b));
    return digits;
}
