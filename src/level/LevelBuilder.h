#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/qel/QelTypes.h"
#include "core/singleton/IReadyToUse.h"
#include "core/singleton/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/render/SpriteShape.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "level/StageStructureData.h"

class LevelDataScripObj;
class StageBackgroundHolder;

namespace engine {
class SpriteShapeController;
class SpriteShapeRenderer;
}  // namespace engine

// Turns the current level record into the playing field. On level-ready it clears what the previous level
// left (the objects on the field go back to the pool, the ground meshes and stage trees are destroyed) and
// builds the new level: the registry's parent objects, the ground meshes, one tree per stage with its spawn
// rectangles, trigger zones, size markers and background, then the level's objects (preset balls, preset
// objects, brought-in boosters, decorations, drop-down checkers, anchors, fans, pet lifebuoys), and raises
// level-built. A level that cannot be built is logged, whatever was built of it is cleared again, and
// EventsHolderLevel's load-failed is raised instead of level-built.
//
// The builder owns the named event "CleareStageFromPlayableObjects" (int variable "StageId"): when it is
// invoked, the objects held under that stage are taken off the field, without replacements, after the
// settings' delay.
class LevelBuilder : public Singleton<LevelBuilder>, public IReadyToUse {
public:
    enum class LevelStructureEvent { CleareStageFromPlayableObjects = 0 };

    // A sprite-shape entry of the editor.
    struct SpriteMeshCtrlData {
        std::shared_ptr<const engine::SpriteShape> _spriteShape;
        engine::Ref<engine::GameObject> _spriteShapeControllerObject;
        std::string Name() const { return _spriteShape ? _spriteShape->name : std::string(); }
        const std::shared_ptr<const engine::SpriteShape>& GetSpriteShape() const { return _spriteShape; }
    };

    // One ground mesh.
    struct GeometryData {
        engine::Ref<engine::GameObject> _geomtryObject;
        engine::Ref<engine::SpriteShapeController> _spriteShapeController;
    };

    static constexpr const char* _levelGeometrySortingLayerNameDefault = "Ground";
    static constexpr int _levelGeometryOrderLayerDefault = -2;
    static constexpr float CheckerBuoyLift = 0.9f;

    LevelBuilder() = default;
    LevelBuilder(const LevelBuilder&) = default;

    // The named event's id: the member name of LevelStructureEvent::CleareStageFromPlayableObjects.
    static const std::string& CleareStageEventId();

    // Indexes the sprite-shape entries by name.
    void Awake() override;
    // Subscribes to level-ready and to the named event (creating it when the run has none yet).
    void OnEnable() override;
    // Leaves level-ready; the stage clearing stays attached to the named event.
    void OnDisable() override;

    // The level-ready handler: CleareLevel, then Construct.
    void LaunchLevel();
    // Nothing before the first level has been built.
    void CleareLevel();
    void Construct();
    // The spawn-rectangle markers ({min, max} each) of a stage.
    std::vector<std::vector<engine::GameObject*>> GetSpawnPoints(int stageId) const;
    // The named event's subscriber: clears the stage named by "StageId" when the event fires, after the
    // delay.
    void CleareStageFromLinkedPlayables();
    // The stage whose root is nearest to the point (a tie keeps the lower index). Throws std::logic_error
    // when the level has no stage.
    const StageStructureData& GetStageStructureDataByPosition(engine::Vector2 position) const;

    // Placement, in the order the construction calls them.
    void SetPlayableOnScene();
    void SetBallsOnScene();
    void SetObjectsOnScene();
    void SetBoostersOnScene();
    void SetDecorativeGroundObjectOnScene();
    // One spinner per entry of the level's spinner list, at its point with its uniform scale, held in place.
    void SetSpinnersOnScene();
    void SetCommonObjectsOnScene();
    void SpawnChecker();
    void SpawnAnchors();
    // One fan per entry of the level's fan list and one coral per entry of its coral list, each standing on
    // the stage nearest to it (they leave with the stage tree).
    void SpawnFan();
    void SpawnCoral();
    void SpawnPetLifebuoy();

    const std::vector<StageStructureData>& StageStructures() const { return _stageStructureData; }
    const std::vector<GeometryData>& Geometry() const { return _geometryData; }
    bool CleareSceneIsAllowed() const { return _cleareSceneIsAllowed; }
    // The run-wide counter of preset-object names.
    int PresetObjectCounter() const { return counttttt; }

    // Editor-set.
    std::shared_ptr<LevelDataScripObj> _currentLevelData;  // the level store's current-level record
    std::shared_ptr<StageBackgroundHolder> _stageBackgroundHolder;
    engine::Ref<engine::GameObject> _levelMeshPrefab;
    engine::Ref<engine::GameObject> _levelStructureHolder;
    engine::Ref<engine::GameObject> _geometryHolder;
    engine::Ref<engine::GameObject> _inGameActiveHolder;
    engine::Ref<engine::GameObject> _inGameInactiveHolder;
    std::vector<SpriteMeshCtrlData> _spriteMeshCtrlData;
    // A fan: carries a FanRotator.
    engine::Ref<engine::GameObject> _fanPrefab;
    // The corals, each named "Coral" + its type; the first stands for a type none is named after.
    std::vector<engine::Ref<engine::GameObject>> _coralPrefabs;

private:
    const LevelDataScripObj& Level() const;
    // The construction's steps up to the placement; throws what a level query or a placement throws.
    void Build();
    // Clears the field, the meshes and the stages, whatever _cleareSceneIsAllowed says.
    void ClearBuilt();
    void BuildAllGeometry();
    void BuildNewGeometry(int meshId);
    engine::Routine FinishGeometry(engine::Ref<engine::SpriteShapeController> controller,
                                   engine::Ref<engine::SpriteShapeRenderer> renderer,
                                   std::string sortingLayerName, int sortingOrder);
    engine::Routine TurnOffColliderAutoupdate();
    void BuildLevelStructure();
    StageStructureData BuildStructureForStage(int stageId);
    StageStructureData BuildStageTree(int stageId, engine::GameObject& root);
    engine::Routine ClearStageAfter(float delay, int stageId, engine::Ref<engine::GameObject> playableHolder);
    // The placement of one object of a kind from the pool.
    engine::GameObject& Spawn(PrefabName kind);
    // A copy of the template standing at the point, under the root of the stage nearest to it.
    engine::GameObject& StandOnStage(const engine::GameObject& original, engine::Vector2 position);
    // Requests the boosters the booster step chose and spends the player's chosen ones.
    void BringBoosters();

    // A booster brought into the level: requested, and spent when it was the player's choice, only once the
    // whole level stands, so a build that fails costs the player nothing.
    struct BroughtBooster {
        PrefabName kind;
        float delay;
        void (*spend)();  // null for a win-streak reward
    };

    // For each named event the builder owns, by id, the readers of its variables.
    static inline std::map<std::string, std::shared_ptr<const Qel::ReaderArray>> _eventDataContainers;

    bool _cleareSceneIsAllowed = false;
    std::map<std::string, SpriteMeshCtrlData> _dictionarySpriteMeshCtrlData;
    std::vector<GeometryData> _geometryData;
    std::vector<StageStructureData> _stageStructureData;
    int counttttt = 0;
    std::vector<BroughtBooster> _broughtBoosters;
};
