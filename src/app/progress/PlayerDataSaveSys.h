#pragma once

#include <filesystem>
#include <string_view>

#include "app/progress/EvilPlayerProgressContainer.h"

class PlayerData;

// The progress file "player.game" in the persistent data folder: read once at start-up into the player data,
// rewritten SaveDelay seconds after a save request. Requests that come while a save is scheduled or running
// are merged into one further save, scheduled when the running one ends; each write holds the values at the
// moment of writing and replaces the old file atomically. The flags and the subscription belong to the run.
class PlayerDataSaveSys {
public:
    static constexpr std::string_view _suffixNormal = "/player.game";

    static std::filesystem::path ProgressFilePath();

    // Fills the player data from the file, or with a new player's values when there is no file or an empty
    // one. A file that cannot be read as one progress record is moved aside (kept beside it, see
    // SetAsideSuffix), the error is logged, and the player starts with a new player's values. Also subscribes
    // the save scheduling for the rest of the run, on first use.
    static void LoadPlayerProgress(PlayerData& scriptObjPlayerData);

    // Builds a new player's record from the game settings and constructs the player data from it.
    static void InsertDefalutPlayerData(PlayerData& scriptObjPlayerData);
    static EvilPlayerProgressContainer NewPlayerContainer();

    // A new record with the current player data (AccessorPlayerData), as a save writes it.
    static EvilPlayerProgressContainer AssemblePlayerProgressContainer();

    // An unreadable file is renamed to "player.game" + this + a number.
    static constexpr std::string_view SetAsideSuffix = ".unreadable-";

private:
    static void Subscribe();
    static void LaunchSaveSequence();
    static void SaveRoutine();
    static void SetAside(const std::filesystem::path& path);
};
