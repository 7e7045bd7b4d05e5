/*
 * Turns command-line arguments into a ProgramOptions and builds the help text, both from one table
 * keyed by option name. The parser splits an argument into name and value, looks the name up and
 * hands the value to the entry's apply function, which either stores it or returns a message. The
 * first message ends the parse, so later arguments are not looked at. A new option needs a table
 * entry and a field to store it in; parsing and help then pick it up by themselves.
 */
#include "program/ProgramOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace {

// Succeeds only when the whole text is one number that fits T. "", " 5" and "+5" fail because
// from_chars skips no blanks and takes no plus sign; "12x" fails because parsing stops before the
// end. In that last case out already holds 12, which is why the callers parse into a local and
// copy it to the options afterwards.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// valueName decides whether the parser takes a value; for a flag, apply is called with an empty
// string.
struct OptionSpec {
    const char* valueName;  // null for flags
    const char* help;
    std::function<std::string(ProgramOptions&, const std::string&)> apply;  // returns an error or ""
};

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. The map sorts by name, so the help lists the options alphabetically, not in the order
// written here.
const std::map<std::string, OptionSpec>& Specs() {
    static const std::map<std::string, OptionSpec> specs = {
        {"--headless",
         {nullptr, "run without a window: dummy video and audio, virtual clock, fixed frame time",
          [](ProgramOptions& o, const std::string&) {
              o.headless = true;
              return std::string();
          }}},
        {"--seconds",
         {"S", "stop after S seconds of game time",
          [](ProgramOptions& o, const std::string& v) {
              double s = 0;
              // from_chars reads "inf" and "nan" as doubles, and a NaN would slip past s < 0,
              // hence the isfinite test.
              if (!ParseNumber(v, s) || !std::isfinite(s) || s < 0)
                  return "--seconds needs a number >= 0, not \"" + v + "\"";
              o.seconds = s;
              return std::string();
          }}},
        {"--frames",
         {"N", "stop after N frames",
          [](ProgramOptions& o, const std::string& v) {
              uint64_t n = 0;
              // "-1" fails because from_chars takes no minus sign for an unsigned type, and "2.5"
              // because parsing stops at the point.
              if (!ParseNumber(v, n)) return "--frames needs a whole number >= 0, not \"" + v + "\"";
              o.frames = n;
              return std::string();
          }}},
        {"--seed",
         {"N", "seed of the random source",
          [](ProgramOptions& o, const std::string& v) {
              uint32_t n = 0;
              // 4294967296 is reported as out of range by from_chars; it does not wrap to 0.
              if (!ParseNumber(v, n)) return "--seed needs a whole number 0..4294967295, not \"" + v + "\"";
              o.seed = n;
              return std::string();
          }}},
        {"--data-dir",
         {"DIR", "folder of the player's files (default: $XDG_DATA_HOME/reefpop)",
          [](ProgramOptions& o, const std::string& v) {
              // "--data-dir=" arrives here as an empty value. It is refused because an empty path
              // is also what the field holds when the option was not given.
              if (v.empty()) return std::string("--data-dir needs a folder");
              o.dataDir = v;
              return std::string();
          }}},
        {"--resources",
         {"DIR", "folder of the text resources (default: data/ beside the executable)",
          [](ProgramOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--resources needs a folder");
              o.resourcesDir = v;
              return std::string();
          }}},
        {"--screenshot",
         {"FILE", "save the last frame as a PNG when the run ends",
          [](ProgramOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--screenshot needs a file name");
              o.screenshot = v;
              return std::string();
          }}},
        {"--script",
         {"FILE",
          "timed input, one line each: at SECONDS tap X Y | at SECONDS tap-world X Y, "
          "each with an optional trailing # comment",
          [](ProgramOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--script needs a file name");
              o.script = v;
              return std::string();
          }}},
        {"--report",
         {"FILE", "write the state of play as JSON when the run ends",
          [](ProgramOptions& o, const std::string& v) {
              if (v.empty()) return std::string("--report needs a file name");
              o.report = v;
              return std::string();
          }}},
        {"--report-every",
         {"S", "with --report: also write the report every S seconds of game time while the run goes on",
          [](ProgramOptions& o, const std::string& v) {
              double s = 0;
              // Zero is refused here though --seconds takes it: this is the interval between
              // writes, not a limit.
              if (!ParseNumber(v, s) || !std::isfinite(s) || !(s > 0))
                  return "--report-every needs a number > 0, not \"" + v + "\"";
              o.reportEvery = s;
              return std::string();
          }}},
        {"--level",
         {"N", "start in level N: the game view opens on it at once",
          [](ProgramOptions& o, const std::string& v) {
              int n = 0;
              if (!ParseNumber(v, n) || n < 1) return "--level needs a level number >= 1, not \"" + v + "\"";
              o.level = n;
              return std::string();
          }}},
        {"--scene",
         {"NAME",
          "start in the named scene instead of the splash, e.g. a developer tool's: "
          "LevelSettingsEditor, LevelDownloader, Editor",
          [](ProgramOptions& o, const std::string& v) {
              // An empty name would mean the game's first scene, the same as leaving the option
              // out.
              if (v.empty()) return std::string("--scene needs a scene name");
              o.scene = v;
              return std::string();
          }}},
        {"--autoplay",
         {nullptr,
          "play the level as a careful player would, through screen taps; the run ends when "
          "the level has ended (with --seconds as the limit)",
          [](ProgramOptions& o, const std::string&) {
              o.autoplay = true;
              return std::string();
          }}},
        {"--help",
         {nullptr, "show this help",
          [](ProgramOptions& o, const std::string&) {
              o.help = true;
              return std::string();
          }}},
    };
    return specs;
}

}  // namespace

// Expects the arguments without the program's own name, since each entry is looked up as an
// option. After an error the result still holds what was applied before it, so check error before
// using the options. A repeated option overwrites the earlier one: "--seed 1 --seed 2" gives 2.
ParseResult ParseProgramOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=' only, so "--script=a=b" gives the name "--script" and the value
        // "a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            // The value must be taken before name is cut down to the part ahead of the sign.
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            inlineValue = true;
        }
        auto it = Specs().find(name);
        if (it == Specs().end()) {
            result.error = "Unknown option \"" + arguments[i] + "\"; see --help";
            return result;
        }
        const OptionSpec& spec = it->second;
        if (spec.valueName && !inlineValue) {
            if (i + 1 >= arguments.size()) {
                result.error = name + " needs a value (" + spec.valueName + ")";
                return result;
            }
            // Takes the next argument whatever it looks like, so "--seconds -1" gets the message
            // about the range. The increment also keeps the loop from reading the value as an
            // option.
            value = arguments[++i];
        } else if (!spec.valueName && inlineValue) {
            // "--headless=" ends up here too, because inlineValue is set even when nothing follows
            // the sign.
            result.error = name + " takes no value";
            return result;
        }
        if (std::string error = spec.apply(result.options, value); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    return result;
}

std::string ProgramUsage() {
    std::string usage = "Usage: reefpop [options]\n\nOptions:\n";
    for (const auto& [name, spec] : Specs()) {
        std::string left = "  " + name + (spec.valueName ? std::string(" ") + spec.valueName : "");
        // Pads short entries so the help texts line up: "  --seed N" has 10 characters and gets 12
        // blanks. The test keeps resize from cutting off an entry longer than 22.
        if (left.size() < 22) left.resize(22, ' ');
        usage += left + " " + spec.help + "\n";
    }
    return usage;
}
