/*
 * Checks file access on a real temporary folder: atomic replacement, failed writes, errors that
 * carry the path, and lookup of text resources below a root folder. The write tests read the
 * target back and also count the folder's entries, which would expose a leftover temporary file.
 * Disk failure is provoked by a scoped process limit.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/io/ResourceFolder.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Counts direct children only, without descending; the iterator itself skips the dot and dot-dot
// entries.
std::size_t EntryCount(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Lowers the soft file-size limit so that writes past it fail with EFBIG instead of a signal.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so keep the object's scope as small as possible.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // SIGXFSZ ends the process by default, so it is ignored before the limit drops.
        _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = _saved;
        // Only the soft limit changes. The hard limit stays, which lets an unprivileged process
        // raise the soft one again in the destructor.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undoes the constructor in reverse: the limit is lifted while the signal is still ignored.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedHandler);
    }

private:
    rlimit _saved{};
    void (*_savedHandler)(int) = nullptr;
};

}  // namespace

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    support::TempDir folder;
    const auto file = folder.Path() / "player.game";
    Files::WriteFileAtomically(file, std::string_view("old"));
    Files::WriteFileAtomically(file, std::string_view("new content"));
    EXPECT_EQ(Files::ReadText(file), "new content");
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(Files, AFailedWriteKeepsTheOldFileWhole) {
    support::TempDir folder;
    const auto file = folder.Path() / "player.game";
    Files::WriteFileAtomically(file, std::string_view("old"));
    {
        // 4096 bytes cannot fit under a 16-byte limit, so the write fails partway. The block lifts
        // the limit before the checks below.
        const FileSizeLimit limit(16);
        EXPECT_THROW(Files::WriteFileAtomically(file, std::string(4096, 'x')), IoError);
    }
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_EQ(EntryCount(folder.Path()), 1u);
}

TEST(Files, ErrorsNameThePath) {
    support::TempDir folder;
    const auto missing = folder.Path() / "no-such-folder" / "file.txt";
    // The unary plus turns each lambda into a plain function pointer; without it the two closures
    // have different types and the braced list has no common element type.
    for (const auto& action : {+[](const std::filesystem::path& p) { Files::ReadText(p); },
                               +[](const std::filesystem::path& p) { Files::WriteFileAtomically(p, "x"); }}) {
        try {
            action(missing);
            ADD_FAILURE() << "no error";
        } catch (const IoError& error) {
            EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(Files::ReadBytes(folder.Path()), IoError);  // a folder is no file
}

TEST(Files, CreatesTheDataFolderWithItsParents) {
    support::TempDir folder;
    const auto data = folder.Path() / "share" / "reefpop";
    Files::CreateFolder(data);
    Files::CreateFolder(data);  // already there: fine
    EXPECT_TRUE(std::filesystem::is_directory(data));
    Files::WriteFileAtomically(folder.Path() / "plain", std::string_view("x"));
    // An existing folder is accepted, but a plain file at that path is an error.
    EXPECT_THROW(Files::CreateFolder(folder.Path() / "plain"), IoError);
}

TEST(ResourceFolder, FindsTextByResourcePathAndNamesMissingOnes) {
    support::TempDir folder;
    Files::CreateFolder(folder.Path() / "Levels Json");
    Files::WriteFileAtomically(folder.Path() / "Levels Json" / "Level 1.json", std::string_view(R"({"gameLevel":{}})"));
    // Resource paths carry no extension. With both files present, .json wins over .txt; "Notes"
    // below shows that .txt is still found alone.
    Files::WriteFileAtomically(folder.Path() / "Levels Json" / "Level 1.txt", std::string_view("shadowed"));
    Files::WriteFileAtomically(folder.Path() / "Notes.txt", std::string_view("plain text"));
    const ResourceFolder resources(folder.Path());

    EXPECT_EQ(resources.LoadText("Levels Json/Level 1"), R"({"gameLevel":{}})");
    EXPECT_EQ(resources.LoadText("Notes"), "plain text");
    EXPECT_FALSE(resources.TryLoadText("Levels Json/Level 2").has_value());
    try {
        resources.LoadText("Levels Json/Level 2");
        ADD_FAILURE() << "no error";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find("'Levels Json/Level 2'"), std::string::npos) << error.what();
    }
}

TEST(ResourceFolder, RefusesPathsOutsideTheFolder) {
    support::TempDir folder;
    Files::CreateFolder(folder.Path() / "inner");
    // A real file sits just above the root, so "../secret" would name something that exists if the
    // path were simply joined and given its extension.
    Files::WriteFileAtomically(folder.Path() / "secret.txt", std::string_view("x"));
    const ResourceFolder resources(folder.Path() / "inner");
    for (const char* path : {"../secret", "", "/etc/passwd", "a//b", "a/./b", "a/", "..\\secret"}) {
        EXPECT_THROW(resources.LoadText(path), IoError) << path;
    }
}
