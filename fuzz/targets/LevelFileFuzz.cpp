// libFuzzer target for level files: any text either loads as level 1 or is refused with a logged error
// naming the level, and a level that loads is built and played a few seconds of game time. Crashes and
// sanitizer reports end the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "core/events/Delegate.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/runtime/Debug.h"
#include "level/EventsHolderLevel.h"
#include "program/Program.h"
#include "program/ProgramOptions.h"

namespace {

constexpr const char* PlayedSeconds = "3";

// The shipped resources without their levels, copied once; each input becomes its only level.
struct Folders {
    std::filesystem::path resources;
    std::filesystem::path data;
};

const Folders& Prepare() {
    static const Folders folders = [] {
        char pattern[] = "/tmp/reefpop-level-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        if (made == nullptr) std::abort();
        const std::filesystem::path root = made;
        Folders f{root / "resources", root / "data"};
        std::filesystem::copy(REEFPOP_SOURCE_DATA_DIR, f.resources, std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(f.resources / "Levels Json");
        std::filesystem::create_directories(f.resources / "Levels Json");
        engine::Debug::SetStderrEnabled(false);
        return f;
    }();
    return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Folders& folders = Prepare();
    std::ofstream(folders.resources / "Levels Json" / "Level 1.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    std::error_code ignored;
    std::filesystem::remove_all(folders.data, ignored);
    std::filesystem::create_directories(folders.data);

    bool built = false;
    bool failed = false;
    bool namedInError = false;
    const Delegate<void()> onBuilt([&built] { built = true; });
    const Delegate<void(int)> onFailed([&failed](int) { failed = true; });
    EventsHolderCommon::OnLevelBuilded.Subscribe(onBuilt);
    EventsHolderLevel::OnLevelLoadFailed.Subscribe(onFailed);
    const int sink =
        engine::Debug::AddSink([&namedInError](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error && message.find("Level 1") != std::string_view::npos)
                namedInError = true;
        });

    ParseResult parsed =
        ParseProgramOptions({"--headless", "--level", "1", "--seconds", PlayedSeconds, "--data-dir",
                             folders.data.string(), "--resources", folders.resources.string()});
    if (!parsed.error.empty()) std::abort();
    const int exitCode = RunProgram(parsed.options);

    engine::Debug::RemoveSink(sink);
    EventsHolderCommon::OnLevelBuilded.UnsubscribeAll(onBuilt);
    EventsHolderLevel::OnLevelLoadFailed.UnsubscribeAll(onFailed);

    // The level is built, or it is refused with an error that names it (whether the bank, the load or the
    // builder refused it); never neither, and a refusal is never silent.
    if (exitCode != 0 || (!built && !namedInError) || (failed && !namedInError)) {
        std::fprintf(stderr, "level fuzz: exit %d, built %d, refused %d, error logged %d\n", exitCode, built,
                     failed, namedInError);
        std::abort();
    }
    return 0;
}
