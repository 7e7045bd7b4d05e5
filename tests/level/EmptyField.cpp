/*
 * Sets up what the launch relies on before launching: a score object that survives scene loads,
 * then the storage flag, then the level text.
 */
#include "level/EmptyField.h"

#include "app/assets/DataAsset.h"
#include "app/score/ScoreForObjectDataSingleton.h"
#include "app/score/ScoreForObjectsScriptObj.h"
#include "app/startup/StorageDriver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/FieldLevels.h"
#include "level/FieldRun.h"
#include "level/LevelFixture.h"

namespace level_test {

void LaunchEmptyField(FieldRun& run) {
    engine::GameObject& score = engine::CreateGameObject("Score");
    score.AddComponent<ScoreForObjectDataSingleton>(DataAsset::Load<ScoreForObjectsScriptObj>());
    engine::DontDestroyOnLoad(score);
    StorageDriver::SetAccessorIsReadyToUse(true);
    run.Launch(LevelText(TwoStages(R"("movesToComplete": 20, "ballsAmount": 0, "ballsInGame": [],)"
                                   R"( "goal": [{"objectToCollectID": "purple", "amountToCollect": 10}])")),
               5);
    // The level has no balls and asks for ten purple ones, so its goal stays open while it
    // settles.
    run.Harness().RunSeconds(1.5);
}

}  // namespace level_test
