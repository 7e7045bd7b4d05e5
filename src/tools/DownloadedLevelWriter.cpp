/*
 * Replaces a level's file with downloaded text, in a fixed order: look up the stored path, check
 * that it stays in the level folder, validate the text, then write. Each step throws on failure,
 * and the write comes last, so a refusal leaves the file as it was.
 */
#include "tools/DownloadedLevelWriter.h"

#include <stdexcept>

#include "core/banks/JSONBank.h"
#include "engine/io/Files.h"
#include "engine/io/ResourceFolder.h"
#include "level/LevelBankResources.h"
#include "level/LevelJsonFile.h"
#include "level/LevelValidator.h"

namespace fs = std::filesystem;

namespace {

// Compares the direct parent only, so a file in a subfolder does not count as inside.
// weakly_canonical resolves links and dot parts and also accepts a file that does not exist yet.
bool Inside(const fs::path& file, const fs::path& folder) {
    const fs::path parent = fs::weakly_canonical(file).parent_path();
    return parent == fs::weakly_canonical(folder);
}

}  // namespace

DownloadedLevelWriter::DownloadedLevelWriter(const JSONBank& bank, fs::path resourcesRoot,
                                             std::shared_ptr<const PlayableObjectPrefabHolder> catalogue)
    : _bank(bank), _resourcesRoot(std::move(resourcesRoot)), _catalogue(std::move(catalogue)) {}

// Returns a reference to the bank's own string, so the bank must outlive its use.
const std::string& DownloadedLevelWriter::StoredPath(int levelNumber) const {
    const std::string* path = _bank.LevelPath(levelNumber);
    if (path == nullptr) {
        throw std::runtime_error("the level bank stores no file path for level " + std::to_string(levelNumber) +
                                 " (it holds " + std::to_string(_bank._path.size()) + ")");
    }
    return *path;
}

fs::path DownloadedLevelWriter::TargetFile(int levelNumber) const {
    const std::string& stored = StoredPath(levelNumber);
    const fs::path relative(stored);
    // The root name is tested separately because on Windows a path such as "C:x" is relative yet
    // names a drive.
    const bool plain = !stored.empty() && relative.is_relative() && !relative.has_root_name();
    bool stepsOut = false;
    for (const fs::path& part : relative) stepsOut = stepsOut || part == "..";
    if (!plain || stepsOut) {
        throw std::runtime_error("the stored path \"" + stored + "\" of level " + std::to_string(levelNumber) +
                                 " is not a plain resource path");
    }
    const engine::ResourceFolder resources(_resourcesRoot);
    // An existing resource gives its own file; otherwise the name is built, so "A/7" becomes
    // "A/7.json" under the root.
    fs::path target = resources.Locate(stored).value_or(_resourcesRoot / (stored + ".json"));
    const fs::path folder = _resourcesRoot / LevelBankResources::Folder;
    if (!Inside(target, folder)) {
        throw std::runtime_error("the stored path \"" + stored + "\" of level " + std::to_string(levelNumber) +
                                 " lies outside the level folder \"" + folder.string() + "\"");
    }
    return target;
}

void DownloadedLevelWriter::Write(int levelNumber, std::string_view text) const {
    const fs::path target = TargetFile(levelNumber);
    if (!_catalogue) throw std::runtime_error("there is no object catalogue to check the level against");
    try {
        // Parsing and validation serve only as checks; the level they yield is dropped and the
        // original text is written.
        LevelValidator::Validate(LevelJsonFile::Parse(text), _catalogue);
    } catch (const std::exception& error) {
        throw std::runtime_error("the downloaded text of level " + std::to_string(levelNumber) +
                                 " is not a valid level, \"" + target.string() + "\" is kept: " + error.what());
    }
    engine::Files::WriteFileAtomically(target, text);
}
