/*
 * Waits in a coroutine, then passes the movement texts, score texts and ball holder to the storage
 * in one go.
 */
#include "level/ObjectManagerGameScene.h"

#include "level/StorageGameScene.h"

void ObjectManagerGameScene::Start() {
    StartCoroutine(Store());
}

engine::Routine ObjectManagerGameScene::Store() {
    co_await engine::WaitForSeconds(StoreDelay);
    StorageGameScene& storage = StorageGameScene::Require();
    storage.SetMovesTexts(_movesTexts);
    storage.SetScoreTexts(_scoreText);
    storage.SetInGameBallHolder(_inGameBallsHolder.Get());
}
