#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "WholeGameRun.h"
#include "support/TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int ScreenWidth = 1080;
constexpr int ScreenHeight = 1920;

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process started with its own arguments and extra environment (which replaces what the test's own
// environment says of the same names), stopped by its id.
class Child {
public:
    Child(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<std::string> env = environment;
        const auto overridden = [&environment](const std::string& entry) {
            const std::string name = entry.substr(0, entry.find('=') + 1);
            return std::any_of(environment.begin(), environment.end(),
                               [&name](const std::string& own) { return own.rfind(name, 0) == 0; });
        };
        for (char** e = environ; *e != nullptr; ++e) {
            if (!overridden(*e)) env.emplace_back(*e);
        }
        std::vector<char*> envp;
        for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t Pid() const { return _pid; }
    bool Running() const { return _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0; }
    void Stop() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
};

// A display number no X server uses yet.
int FreeDisplay() {
    for (int display = 90 + static_cast<int>(getpid() % 100);; ++display) {
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(display) + "-lock"))
            return display;
    }
}

std::string Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        pclose(pipe);
    }
    return out;
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The game window's place on the display, as xdotool reads it. Search needs a pattern, and without --all
// the pattern alone would match the windows of every process.
std::optional<Geometry> WindowGeometry(const std::string& display, pid_t game) {
    std::istringstream lines(Output("DISPLAY=" + display + " xdotool search --all --onlyvisible --pid " +
                                    std::to_string(game) +
                                    " --name '' getwindowgeometry --shell 2>/dev/null"));
    std::map<std::string, int> values;
    for (std::string line; std::getline(lines, line);) {
        if (const size_t eq = line.find('='); eq != std::string::npos)
            values[line.substr(0, eq)] = std::atoi(line.c_str() + eq + 1);
    }
    const Geometry g{values["X"], values["Y"], values["WIDTH"], values["HEIGHT"]};
    if (g.width <= 0 || g.height <= 0) return std::nullopt;
    return g;
}

// A real click at screen pixels (from the lower-left of the game's screen), through the window's place and
// scale on the display (the screen fitted into the window, centred). The button is held a tenth of a second,
// as a finger would, so the press and the release reach the game in frames of their own.
void Click(const std::string& display, const Geometry& window, double x, double y) {
    const double scale = std::min(static_cast<double>(window.width) / ScreenWidth,
                                  static_cast<double>(window.height) / ScreenHeight);
    const double left = window.x + (window.width - ScreenWidth * scale) / 2.0;
    const double top = window.y + (window.height - ScreenHeight * scale) / 2.0;
    const int px = static_cast<int>(left + x * scale);
    const int py = static_cast<int>(top + (ScreenHeight - y) * scale);
    std::system(("DISPLAY=" + display + " xdotool mousemove --sync " + std::to_string(px) + " " +
                 std::to_string(py) + " mousedown 1 sleep 0.1 mouseup 1 >/dev/null 2>&1")
                    .c_str());
}

nlohmann::json ReadReport(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// A new player in a real window on its own X display: real clicks accept the terms and make the first
// tutorial tap of level 1 where the hand points. The clicks go where the game's live report says the
// target is now.
TEST(RealWindow, RealClicksAcceptTheTermsAndMakeTheFirstTutorialTap) {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP()
            << "Xvfb or xdotool is not installed (apt-get install xvfb xdotool): no real window to test";
    const std::string display = ":" + std::to_string(FreeDisplay());
    Child xvfb({"Xvfb", display, "-screen", "0", "1080x1920x24", "-nolisten", "tcp"}, {});
    ASSERT_GT(xvfb.Pid(), 0) << "Xvfb did not start";
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(std::filesystem::exists(socket)) << "Xvfb " << display << " did not come up";

    support::TempDir dir;
    const auto report = dir.Path() / "report.json";
    Child game({wholegame::ProgramPath().string(), "--data-dir", dir.Path().string(), "--resources",
                wholegame::SourceDataDir().string(), "--report", report.string(), "--report-every", "0.2",
                "--seconds", "120"},
               {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    ASSERT_GT(game.Pid(), 0) << "the game did not start";

    std::set<std::string> clicked;
    std::optional<int> movesBefore;
    nlohmann::json last;
    nlohmann::json previousTap;
    Clock::time_point handClickedAt;
    const auto deadline = Clock::now() + std::chrono::seconds(150);
    while (Clock::now() < deadline && game.Running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        last = ReadReport(report);
        if (!last.is_object()) continue;
        if (movesBefore) {
            // The move shows at once in a running game; a click that missed never shows.
            if (last["moves"] != *movesBefore || Clock::now() > handClickedAt + std::chrono::seconds(20))
                break;
            continue;
        }
        // A target is clicked once it has stood still for a report (a pop-up shown, the hand placed).
        const nlohmann::json next = last["nextTap"];
        const bool settled = next.is_object() && next == previousTap;
        previousTap = next;
        if (!settled) continue;
        const std::string target = next["target"];
        // Only what a new player must tap; the rest (the level goals) goes by itself.
        if ((target != "Button Accept" && target != "Tutorial Hand") || clicked.count(target) != 0) continue;
        const std::optional<Geometry> window = WindowGeometry(display, game.Pid());
        if (!window) continue;
        if (target == "Tutorial Hand") {
            movesBefore = last["moves"].get<int>();
            handClickedAt = Clock::now();
        }
        Click(display, *window, next["x"].get<double>(), next["y"].get<double>());
        clicked.insert(target);
        previousTap = nullptr;
    }
    game.Stop();
    xvfb.Stop();

    EXPECT_EQ(clicked.count("Button Accept"), 1u) << "the terms were never offered";
    ASSERT_EQ(clicked.count("Tutorial Hand"), 1u)
        << "the tutorial's hand never showed; last report " << last.dump();
    ASSERT_TRUE(last.is_object());
    EXPECT_EQ(last["level"], 1);
    EXPECT_EQ(last["moves"].get<int>(), *movesBefore - 1) << "the click on the hand spent no move";
    EXPECT_NE(last["touchState"], "TappingOff");
}

}  // namespace
