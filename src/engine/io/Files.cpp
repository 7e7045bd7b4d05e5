/*
 * Reads, replaces and tidies up files through POSIX calls, turning errors into IoError. A write
 * runs through a TemporaryFile beside the target: fill, flush, close, rename, and then a sync of
 * the folder. Leaving early by an exception lets the destructor delete the temporary file.
 * RemoveStaleTemporaries handles what a killed process could not delete, and recognises it by the
 * same TemporaryPrefix that named it.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/io/IoError.h"

namespace engine {
namespace {

// Takes the error as a value, since a close made before the call may already have overwritten
// errno.
[[noreturn]] void Fail(const std::string& action, const std::filesystem::path& path, int error) {
    throw IoError("Cannot " + action + " '" + path.string() + "': " + std::strerror(error));
}

// The name of a write's temporary file without its six random characters.
std::string TemporaryPrefix(const std::filesystem::path& target) {
    // For "save.json" this gives ".save.json.tmp-". Creation and clean-up both build on it, so a
    // change here leaves older leftovers unrecognised.
    return "." + target.filename().string() + ".tmp-";
}

// Closes the descriptor and removes the temporary file unless the write went through.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::filesystem::path& target) {
        // The target's own folder, because rename cannot cross file systems. A bare file name has
        // no parent and means the current folder.
        const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
        std::string pattern = (folder / (TemporaryPrefix(target) + "XXXXXX")).string();
        // mkstemp replaces the six X characters in place, so the pattern must be writable and
        // becomes the path only afterwards.
        _fd = ::mkstemp(pattern.data());
        if (_fd < 0) Fail("create a temporary file for", target, errno);
        _path = pattern;
    }
    ~TemporaryFile() {
        if (_fd >= 0) ::close(_fd);
        if (!_kept) ::unlink(_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return _fd; }
    const std::filesystem::path& Path() const { return _path; }

    // Closing reports late write errors (some file systems only report them here).
    int Close() {
        const int result = ::close(_fd);
        // Cleared even when close fails: the number may soon belong to another open file, which a
        // second close in the destructor would hit.
        _fd = -1;
        return result == 0 ? 0 : errno;
    }
    void Keep() { _kept = true; }

private:
    int _fd = -1;
    std::filesystem::path _path;
    bool _kept = false;
};

// A write may take fewer bytes than asked: if 60 of 100 go through, the next round offers the
// remaining 40 from offset 60. An interrupted call is simply repeated.
void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& target) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ::ssize_t result = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) continue;
            Fail("write", target, errno);
        }
        written += static_cast<std::size_t>(result);
    }
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail the write.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void Files::CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw IoError("Cannot create the folder '" + folder.string() + "': " + error.message());
    // Catches a path that exists as something other than a folder when no error was reported for
    // it.
    if (!std::filesystem::is_directory(folder)) Fail("create the folder", folder, ENOTDIR);
}

// A path that cannot be looked up, for lack of permission for instance, counts as missing instead
// of throwing.
bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::vector<std::uint8_t> Files::ReadBytes(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("open", path, errno);
    struct ::stat status {};
    // Opening a folder for reading succeeds on POSIX systems, so the type is checked on the open
    // descriptor.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = S_ISDIR(status.st_mode) ? EISDIR : errno != 0 ? errno : EINVAL;
        ::close(fd);
        Fail("read", path, error);
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[64 * 1024];
    // Reads until the end is reported instead of relying on the size from fstat, so a file that
    // grows meanwhile is still read to its end.
    for (;;) {
        const ::ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0) break;
        if (count < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            Fail("read", path, error);
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    ::close(fd);
    return bytes;
}

std::string Files::ReadText(const std::filesystem::path& path) {
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

void Files::WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // mkstemp gives access to the owner alone, so the mode is widened before the file takes the
    // target's name.
    TemporaryFile temporary(path);
    ::fchmod(temporary.Descriptor(), 0644);
    WriteAll(temporary.Descriptor(), bytes, path);
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete contents.
    if (::fsync(temporary.Descriptor()) != 0) Fail("flush", path, errno);
    if (const int error = temporary.Close(); error != 0) Fail("close", path, error);
    if (::rename(temporary.Path().c_str(), path.c_str()) != 0) Fail("replace", path, errno);
    // From here on the temporary name is gone, and the destructor must not try to unlink it.
    temporary.Keep();
    SyncFolder(path.parent_path());
}

void Files::WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
    WriteFileAtomically(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Run during a write of the same path, this would delete the file in progress and make its rename
// fail.
int Files::RemoveStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const std::string prefix = TemporaryPrefix(path);
    constexpr std::size_t RandomPart = 6;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        // No folder yet means that nothing was left behind.
        if (error == std::errc::no_such_file_or_directory) return 0;
        throw IoError("Cannot list the folder '" + folder.string() + "': " + error.message());
    }
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        // The exact length keeps files that merely start with the same prefix.
        if (name.size() != prefix.size() + RandomPart || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        if (!entry.is_regular_file(error)) continue;
        // False without an error means the file had already gone, which is neither counted nor a
        // failure.
        if (std::filesystem::remove(entry.path(), error)) {
            ++removed;
        } else if (error) {
            throw IoError("Cannot remove '" + entry.path().string() + "': " + error.message());
        }
    }
    return removed;
}

}  // namespace engine
