/*
 * Turns a text of timed taps into scripted input events. Load reads the file and gives its text to
 * Parse, which builds the list of taps or throws at the first bad line; Schedule then hands the
 * finished list to the input system. Since nothing is scheduled while parsing, a bad script leaves
 * no part of its taps behind.
 */
#include "program/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "program/ScreenTaps.h"

namespace {

// The whole word must be a number: "1.5s" fails because only three of its four characters are
// used. Words such as "nan" and "inf" do convert, but are turned down as not finite. The value may
// already be overwritten when the result is false.
bool ReadFinite(std::istringstream& in, double& value) {
    std::string word;
    if (!(in >> word)) return false;
    try {
        size_t used = 0;
        value = std::stod(word, &used);
        return used == word.size() && std::isfinite(value);
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

InputScript InputScript::Parse(const std::string& text) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Load opens the file in binary mode, so Windows line ends arrive here with their carriage
        // return.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A trailing comment: everything from a '#' on.
        const std::string code = line.substr(0, line.find('#'));
        const size_t first = code.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        // Throws, so the code after a call to it can rely on the check having passed.
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + why + " in \"" + line + "\"");
        };
        std::istringstream in(code);
        std::string at;
        std::string verb;
        Tap tap;
        double x = 0.0;
        double y = 0.0;
        in >> at;
        if (at != "at") fail("expected \"at SECONDS tap X Y\"");
        if (!ReadFinite(in, tap.seconds) || tap.seconds < 0.0) fail("the time must be seconds >= 0");
        in >> verb;
        if (verb == "tap-world") {
            tap.world = true;
        } else if (verb != "tap") {
            fail("unknown action \"" + verb + "\" (tap or tap-world)");
        }
        if (!ReadFinite(in, x) || !ReadFinite(in, y)) fail("a tap needs two numbers X Y");
        std::string rest;
        // Leftover words are an error, so a third coordinate or a second command on the line is
        // not silently dropped.
        if (in >> rest) fail("unexpected \"" + rest + "\"");
        tap.point = {static_cast<float>(x), static_cast<float>(y)};
        script.taps.push_back(tap);
    }
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the script " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    try {
        return Parse(text.str());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void InputScript::Schedule(engine::InputSystem& input) const {
    for (const Tap& tap : taps) {
        const engine::InputTime when = engine::InputTime::AtSeconds(tap.seconds);
        if (!tap.world) {
            input.ScriptTap(tap.point, when);
            continue;
        }
        // The camera is looked up when the tap is due: the game scene may not exist yet.
        input.ScriptTapAtWorld(
            tap.point,
            [](engine::Vector2 world) { return ScreenTaps::PixelOfWorldPoint(world).value_or(world); }, when);
    }
}
