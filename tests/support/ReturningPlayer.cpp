/*
 * Builds the progress record of a player who has played before and writes such a record to disk in
 * the game's binary format, so that a run can start from it.
 */
#include "support/ReturningPlayer.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/clock/DeviceTimer.h"
#include "app/progress/PlayerDataSaveSys.h"
#include "app/progress/PlayerProgressBinaryFormat.h"

namespace support {

EvilPlayerProgressContainer ReturningPlayer(int maxAvailableLevel) {
    EvilPlayerProgressContainer record;
    record.Coins = 100;
    record.playerCurrentLevel = maxAvailableLevel;
    record.SetPlayerMaxAvailableLevel(maxAvailableLevel);
    record.lifeAmount = 5;
    record.lifeTimer = DeviceTimer::CpuSeconds();
    record.music = true;
    record.sounds = true;
    record.terms = true;
    record.unlockGiftLevels = std::vector<std::int32_t>{0};
    return record;
}

void WriteProgress(const std::filesystem::path& dataDir, const EvilPlayerProgressContainer& progress) {
    const std::vector<std::uint8_t> bytes = PlayerProgressBinaryFormat::Write(progress);
    // `substr(1)` drops the suffix's first character; a name beginning with a slash would replace
    // `dataDir` when joined. The temporary stream closes at the end of the statement, so the file
    // is complete on return.
    std::ofstream(dataDir / std::string(PlayerDataSaveSys::_suffixNormal).substr(1), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace support
