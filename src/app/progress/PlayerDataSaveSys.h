#pragma once

#include <filesystem>
#include <string_view>

#include "app/progress/EvilPlayerProgressContainer.h"

class PlayerData;

// The progress file "player.game" in the persistent data folder: read once at start-up into the player data,
// rewritten SaveDelay seconds after a save request. Requests that come while a save is scheduled or running
// are merged into one further save, scheduled when the running one ends; each write holds the values at the
// moment of writing and replaces the old file atomically. A save that waits is written at once when the
// application pauses, loses focus or quits. The flags and the subscription belong to the run.
class PlayerDataSaveSys {
public:
    static constexpr std::string_view _suffixNormal = "/player.game";

    static std::filesystem::path ProgressFilePath();

    // Fills the player data from the file, or with a new player's values when there is no file or an empty
    // one. Temporary files left by an interrupted save are removed first. A file that reads but cannot be
    // parsed as one progress record is moved aside (kept beside it, see SetAsideSuffix), the error is logged,
    // and the player starts with a new player's values. A file that cannot be read at all (permission, I/O)
    // is reported and left in place, and no save of the run replaces it. Also subscribes the save scheduling
    // for the rest of the run, on first use.
    static void LoadPlayerProgress(PlayerData& scriptObjPlayerData);

    // Builds a new player's record from the game settings and constructs the player data from it.
    static void InsertDefalutPlayerData(PlayerData& scriptObjPlayerData);
    static EvilPlayerProgressContainer NewPlayerContainer();

    // A new record with the current player data (AccessorPlayerData), as a save writes it.
    static EvilPlayerProgressContainer AssemblePlayerProgressContainer();

    // An unreadable file is renamed to "player.game" + this + a number.
    static constexpr std::string_view SetAsideSuffix = ".unreadable-";

    // Writes the save that waits for its delay now, when one waits (the application pauses or quits).
    static void WritePendingSave();

private:
    static void Subscribe();
    static void RemoveStaleTemporaryFiles(const std::filesystem::path& path);
    static void WriteFile(const EvilPlayerProgressContainer& container);
    static void LaunchSaveSequence();
    static void SaveRoutine();
    static void SetAside(const std::filesystem::path& path);
};
