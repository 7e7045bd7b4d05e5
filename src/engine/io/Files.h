#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Files and folders of the player's data. Every failure throws IoError naming the path and the reason.
class Files {
public:
    // Creates the folder and its parents when missing.
    static void CreateFolder(const std::filesystem::path& folder);

    static bool Exists(const std::filesystem::path& path);
    static std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
    static std::string ReadText(const std::filesystem::path& path);

    // Replaces the file so that a crash or failure at any point leaves either the old file or the new
    // one whole: the bytes go to a temporary file in the same folder, are flushed to the disk, and the
    // temporary file is renamed over the target. On failure the temporary file is removed.
    static void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static void WriteFileAtomically(const std::filesystem::path& path, std::string_view text);
    // Removes the temporary files that writes of this path left behind when the process was killed
    // mid-write (".<name>.tmp-XXXXXX" beside it); returns how many went. Call it before any write starts.
    static int RemoveStaleTemporaries(const std::filesystem::path& path);
};

}  // namespace engine
