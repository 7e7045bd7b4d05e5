/*
 * Reads the progress before starting the coroutine that raises the ready status, so code that
 * waits for readiness runs after the read has returned.
 */
#include "app/startup/DataLoader.h"

#include "app/assets/DataAsset.h"
#include "app/player/PlayerData.h"
#include "app/progress/PlayerDataSaveSys.h"
#include "core/singleton/IReadyToUseExtention.h"

void DataLoader::Start() {
    PlayerDataSaveSys::LoadPlayerProgress(RequireAsset(_scriptObjectPlayerData, "DataLoader"));
    StartCoroutine(MarkReadyAtEndOfFrame());
}

engine::Routine DataLoader::MarkReadyAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    IReadyToUseExtention::ChangeReadyToUseStatus(*this, true);
}
