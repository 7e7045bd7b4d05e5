#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class JSONBank;
class PlayableObjectPrefabHolder;

// Writes a downloaded level text over the file that the level bank stores for its number. The file must lie
// in the built-in level folder of the resources; a text that is not a valid level is refused, so a good file
// is never replaced by a broken one. Every refusal throws std::runtime_error saying why; nothing is written.
class DownloadedLevelWriter {
public:
    DownloadedLevelWriter(const JSONBank& bank, std::filesystem::path resourcesRoot,
                          std::shared_ptr<const PlayableObjectPrefabHolder> catalogue);

    // The bank's stored path of the level (its resource path).
    const std::string& StoredPath(int levelNumber) const;
    // The file behind it, checked to lie inside the level folder.
    std::filesystem::path TargetFile(int levelNumber) const;
    // Checks the text as a level load would, then replaces the file whole.
    void Write(int levelNumber, std::string_view text) const;

private:
    const JSONBank& _bank;
    std::filesystem::path _resourcesRoot;
    std::shared_ptr<const PlayableObjectPrefabHolder> _catalogue;
};
