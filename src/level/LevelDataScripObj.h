#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/path/Spline.h"
#include "level/AnchorParametersContainer.h"
#include "level/LevelJsonData.h"
#include "level/RigidbodyType2D.h"

class PlayableObjectPrefabHolder;

// A level record: the parsed tree of one level text, the tables derived from it, and every query the game
// asks about the level (goals and limits, stages, meshes and camera routes, the placed things). Legacy levels
// (no "stageData", no "levelMeshes") answer like new ones through the format's fallbacks. A record is a data
// asset that lives for the whole run; only InsertLevelData changes it, and only once the whole text has been
// validated. Queries throw LevelDataError naming the key for an index the level lacks. Main thread only.
class LevelDataScripObj {
public:
    using PointPair = std::array<engine::Vector2, 2>;  // minimum corner, maximum corner

    // The settings a level falls back on for its camera flights (their defaults until the settings install a
    // source; an empty source uninstalls it).
    struct CameraDefaults {
        float startMoveDuration = 1.25f;
        float interstageAnimDuration = 1.0f;
    };
    static void SetCameraDefaultsSource(std::function<CameraDefaults()> source);
    static CameraDefaults CameraDefaultsNow();

    static constexpr std::string_view _baseSpriteShapeLayer = "Ground";
    static constexpr int _baseOrderInLayer = -2;
    static constexpr std::string_view _defaultMeshName = "default";

    // Validates the text whole against the catalogue (the one of ObjectsStorage, or the given one), then
    // fills the record. On LevelDataError (or a catalogue failure) the record keeps what it held.
    void InsertLevelData(const LevelJsonData& currentLevelJsonData, std::string levelFileName, int levelNum);
    void InsertLevelData(const LevelJsonData& currentLevelJsonData, std::string levelFileName, int levelNum,
                         std::shared_ptr<const PlayableObjectPrefabHolder> catalogue);
    // Takes a prepared record as InsertLevelData would store it.
    void Insert(LevelDataScripObj prepared);
    // The filled record without touching any other: what InsertLevelData would store.
    static LevelDataScripObj Prepare(const LevelJsonData& levelJsonData, std::string levelFileName,
                                     int levelNum,
                                     std::shared_ptr<const PlayableObjectPrefabHolder> catalogue);

    const std::string& LevelFileName() const { return _levelFileName; }
    int LevelNum() const { return _levelNum; }
    const std::vector<std::string>& GoalObjectId() const { return _goalObjectId; }
    const std::vector<int>& GoalObjectAmount() const { return _goalObjectAmount; }
    int MovesToComplete() const { return _movesToComplete; }
    int BallMaxAmount() const { return _ballMaxAmount; }
    int BgId() const { return _bgId; }
    const std::vector<std::string>& BallIdUsedInLevel() const { return _ballIdUsedInLevel; }
    // The kinds BallIdUsedInLevel names, in the same order.
    std::vector<PrefabName> GetBallKindsUsedInLevel() const;
    const std::vector<int>& BallSpawnChanceRelative() const { return _ballSpawnChanceRelative; }
    const std::vector<int>& BallUsedByFlowerSpawnChenceRelative() const {
        return _ballUsedByFlowerSpawnChenceRelative;
    }
    const std::vector<std::string>& ObjectIdUsedInLevel() const { return _objectIdUsedInLevel; }
    const std::vector<PrefabName>& ObjectIdUsedInLevelEnum() const { return _objectIdUsedInLevelEnum; }
    const std::vector<int>& ObjectAllowedAmountOnScene() const { return _objectAllowedAmountOnScene; }
    const LevelJsonData& CurrentLevelJsonData() const { return _currentLevelJsonData; }

    // Goals, limits, stars.
    bool CheckIfGoal(std::string_view objectId) const;
    int GetMaxAllowedOnScene(PrefabName objectId) const;  // 0 for a kind the level does not list
    // Each star's score beyond the previous one, cut to its low 32 bits as a signed number.
    std::vector<int> GetStarScore() const;
    // The name of the field template of the kind that a member name or older id names.
    std::string GetNormalizedObjectId(std::string_view objectId) const;

    // Stages (stageId from 0; play starts at GetFirstStage() - 1, the highest).
    int GetStageAmount() const;
    int GetFirstStage() const;  // the number of stages, as GetStageAmount
    PointPair GetStageSizePoints(int stageId) const;
    engine::Vector2 GetStagePosition(int stageId) const;  // the middle of the stage's rectangle
    std::vector<engine::Vector2> GetStagesPositions() const;
    std::vector<PointPair> GetStageSpawnRectPoints(int stageId) const;
    // None for a legacy stage without a trigger; an empty list for a new stage without one.
    std::optional<std::vector<PointPair>> GetStageTriggerPoints(int stageId) const;
    int GetNextStageFromTrigger(int stageId, int triggerId) const;
    std::string GetStageBackgroundName(int stageId) const;
    engine::Vector2 GetStageBackgroundPosition(int stageId) const;
    engine::Vector2 GetStageBackgroundScale(int stageId) const;
    float GetStageBackgroundRotation(int stageId) const;
    engine::Vector2 GetStageGravity(int stageId, engine::Vector2 gravityDefaultValue) const;
    int NearestStage(engine::Vector2 position) const;  // a tie keeps the lower index

    // Ground meshes (a legacy level has one, built from "levelSplineVrtex", whatever meshId says).
    int GetMeshesAmount() const;
    std::vector<engine::Vector2> GetLevelMeshVertexPosition(int meshId) const;
    std::vector<engine::Vector2> GetLevelMeshTangentLeft(int meshId) const;
    std::vector<engine::Vector2> GetLevelMeshTangentRight(int meshId) const;
    std::vector<engine::TangentMode> GetLevelMeshVertexMode(int meshId) const;
    bool GetLevelMeshIsEnded(int meshId) const;
    std::string GetLevelMeshSortingLayerName(int meshId) const;
    int GetLevelMeshOrderLayer(int meshId) const;
    float GetLevelMeshRotationZ(int meshId) const;
    std::string GetLevelMeshName(int meshId) const;

    // Camera. No start route for a level with fewer than two stages and none of its own.
    std::optional<engine::Spline> GetCameraStartRout() const;
    float GetCameraStartMoveDuration() const;
    float GetCameraInterstageAnimDuration(int stageIdFrom, int stageIdTo) const;

    // Preset balls and objects, in file order.
    std::vector<engine::Vector2> GetBallOnScenePosition() const;
    std::vector<PrefabName> GetBallOnSceneId() const;
    std::vector<RigidbodyType2D> GetBallOnSceneRigidBodyTypes() const;
    std::vector<engine::Vector2> GetObjectsOnScenePosition() const;
    std::vector<PrefabName> GetObjectsOnSceneId() const;
    std::vector<RigidbodyType2D> GetObjectsOnSceneRigidBodyTypes() const;

    // Decorations: one element per usable ground object (points given, name a kind), the same in all six.
    std::vector<engine::Vector2> GetDecorativeObjectsOnScenePosition() const;
    std::vector<engine::Vector2> GetDecorativeObjectsOnSceneScale() const;
    std::vector<engine::Vector3> GetDecorativeObjectsOnSceneRotation() const;  // (0, 0, rotationZ)
    std::vector<int> GetDecorativeSortingOrder() const;
    std::vector<PrefabName> GetDecorativeOnSceneId() const;
    std::vector<bool> GetDecorativeObjectOnSceneColliderActivity() const;

    // Drop-down checkers. The amount logs a line when the level has no checker list.
    int DropdownCheckerBuoyAmount() const;
    std::array<engine::Vector3, 2> GetCheckerPoints(int checkerId) const;
    std::optional<std::vector<engine::Vector3>> GetDropdownCheckerBuoyRopePoints(int checkerId) const;

    int GetAnchorsAmount() const;
    std::vector<AnchorParametersContainer> GetAnchorsHawserParameters() const;
    int GetFanAmount() const;
    // The fans and corals a level stands on its stages, in file order; a malformed point is refused.
    struct FanPlacement {
        engine::Vector2 position;
        std::string fanType;    // "Influenced" turns only when hit; anything else turns by itself
        std::string direction;  // "Right" turns clockwise; anything else counter-clockwise
        float speed = 0.0f;
    };
    std::vector<FanPlacement> GetFans() const;
    struct CoralPlacement {
        engine::Vector2 position;
        std::string type;
    };
    std::vector<CoralPlacement> GetCorals() const;
    int GetPetLifebuoyAmount() const;
    std::vector<std::string> GetPetLifebuoyLockId(int petLifebuoyId) const;
    std::vector<int> GetPetLifebuoyLocksAmountToCollect(int petLifebuoyId) const;

    // The catalogue the record was filled against.
    const PlayableObjectPrefabHolder& Catalogue() const;

    // The checkers the level places, none when it has none.
    const std::optional<std::vector<LevelJsonData::CheckerOnScene>>& CheckerDataArray() const {
        return _checkerDataArray;
    }

private:
    struct Decoration {
        const LevelJsonData::GroundObject* entry;
        PrefabName kind;
    };

    const LevelJsonData::Level& Level() const { return _currentLevelJsonData.gameLevel; }
    bool IsLegacyStaged() const { return Level().stageData.empty(); }
    const LevelJsonData::StageData& Stage(int stageId) const;
    const LevelJsonData::LevelMesh* Mesh(int meshId) const;  // null for the legacy mesh
    const std::vector<LevelJsonData::LevelSplineVertex>& MeshVertices(int meshId) const;
    PrefabName KindByName(std::string_view text, const engine::JsonPath& where) const;
    std::vector<Decoration> Decorations() const;

    // The fixed layout of legacy-staged levels.
    static PointPair GetStageSizePointsOld(int stageId);
    std::vector<PointPair> GetStageSpawnRectPointsOld(int stageId) const;
    static std::optional<std::vector<PointPair>> GetStageTriggerPointsOld(int stageId);
    engine::Spline GetCameraStartRoutByJSonData() const;
    std::optional<engine::Spline> GetCameraStartRoutDefault() const;

    void Fill(const LevelJsonData& levelJsonData, std::string levelFileName, int levelNum);
    void LogAllowedAmounts() const;

    std::string _levelFileName;
    int _levelNum = 0;
    std::vector<std::string> _goalObjectId;
    std::vector<int> _goalObjectAmount;
    int _movesToComplete = 0;
    int _ballMaxAmount = 0;
    int _bgId = 0;
    std::vector<std::string> _ballIdUsedInLevel;
    std::vector<int> _ballSpawnChanceRelative;
    std::vector<int> _ballUsedByFlowerSpawnChenceRelative;
    std::vector<std::string> _objectIdUsedInLevel;
    std::vector<PrefabName> _objectIdUsedInLevelEnum;
    std::vector<int> _objectAllowedAmountOnScene;
    std::map<PrefabName, int> _objectAllowedAmountOnSceneMap;
    std::optional<std::vector<LevelJsonData::CheckerOnScene>> _checkerDataArray;
    LevelJsonData _currentLevelJsonData;
    std::map<std::string, int, std::less<>> _goalDictionary;
    // The catalogue the record was filled against; its kind texts resolve through it.
    std::shared_ptr<const PlayableObjectPrefabHolder> _catalogue;
};
