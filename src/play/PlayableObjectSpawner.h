#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "core/singleton/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The one way playable objects enter and leave the field during a level. On level-built it fills the field
// (balls up to the level's limit, the listed objects up to their allowed amounts) after the first-spawn
// delays; it places objects at random points of the current stage's spawn rectangles, and removes objects:
// off the field at once, announced, parked after a delay, optionally replaced. Replacements are spaced by
// DelayBetweenSpawn and asked whether their kind may spawn when their wait ends. All delayed work runs as
// routines on the spawner's own object, so disabling it ends them. Main thread only.
class PlayableObjectSpawner : public Singleton<PlayableObjectSpawner> {
public:
    // Two opposite corners; each coordinate is drawn between the two corners' values, whichever is smaller.
    struct SpawnRectangle {
        engine::Ref<engine::GameObject> _min;
        engine::Ref<engine::GameObject> _max;
        engine::Vector2 Min() const;
        engine::Vector2 Max() const;
    };

    PlayableObjectSpawner() = default;
    PlayableObjectSpawner(const PlayableObjectSpawner&) = default;

    // Queues DefineInitValues until storage is ready and hears level-built.
    void OnEnable() override;
    // Stops hearing level-built and player-data updates.
    void OnDisable() override;

    // Copies the delays from the game settings and starts the replacement spacing from now.
    void DefineInitValues();
    // On level-built: the first stage's rectangles, both first fills, and stage changes from now on.
    void LevelLaunch();
    // On player-data updates: follows the player's stage with the rectangles.
    void StageUpdate();

    // An object of the kind from the pool, linked to its parent and children, announced; its position and
    // body type are the caller's.
    engine::GameObject& SpawnOnScene(PrefabName objectId, engine::GameObject* parentObject = nullptr,
                                     std::span<engine::GameObject* const> childs = {});
    // As SpawnOnScene without links; the flag changes nothing.
    engine::GameObject& SpawnBosterOnScene(PrefabName boosterId, bool willExplodeAfterAppearance);
    // An object of the kind at a random point of the current stage's rectangles.
    void SpawnObjectInRect(PrefabName objectId) { SpawnInSpawnRect(objectId); }
    engine::GameObject& SpawnInSpawnRect(PrefabName objectId);
    // After `delay` seconds, an object of the kind at the position of an object on the field with the
    // capability, drawn at that moment (where the pool left it when there is none).
    void SpawnObjectInRandomPlaceOnScene(PrefabName objectId, std::type_index type, float delay,
                                         engine::GameObject* parentObject = nullptr,
                                         std::span<engine::GameObject* const> childs = {});

    // Marks the object off the field at once (taps ignore it), raises the object-removed event for a kind
    // other than Non, and after `delay` seconds parks it and, for a request other than Non, asks for a
    // replacement (a plain ball colour is redrawn by the level's weights). An object that is already off the
    // field (a second removal) is left alone: it was announced and will be parked once.
    void RemoveFromScene(engine::GameObject& gameObjectToRemove, PrefabName objectId,
                         PrefabName requestToSpawnId, float delay);
    // As RemoveFromScene, but raises goal-object-received (kind other than Non) in place of the removal event
    // and leaves the on-field flag to the delayed part.
    void GoalObjectReceived(engine::GameObject& gameObjectToRemove, PrefabName objectId,
                            PrefabName requestToSpawnId, float delay);
    // Parks every object on the field, the last handed out first; no event, no replacement.
    void RemoveAllPlayablesFromScene();
    // Moves the object to a random point of rectangle `spawnRectId` of the current stage, or of any of them
    // for -1. Another index is a caller error (std::out_of_range).
    void RespawnInSpawnRectangle(engine::GameObject& objectToRespawn, int spawnRectId);

    // The spaced replacement request: at once when the last one is older than DelayBetweenSpawn, otherwise
    // DelayBetweenSpawn after this request.
    void LaunchRespawnSequence(PrefabName objectIdEnum);
    // The kind's own answer, asked of its catalogue template.
    bool CheckPermissionToSpawn(PrefabName objectIdEnum) const;
    // A kind drawn by the weights (entries of weight 0 never); Non when the weights sum to 0.
    static PrefabName GetRandomBallPrefabId(std::span<const std::string> ballId,
                                            std::span<const int> chanches);

    int CurrentStage() const { return _currentStage; }
    const std::vector<SpawnRectangle>& SpawnRectangles() const { return _spawnRectangles; }
    float DelayBetweenSpawn() const { return _delayBetweenSpawn; }

private:
    void RecalculateSpawnRectangles();
    engine::Vector2 GetSpawnRectRandomPosition() const;
    static engine::Vector2 RandomPointIn(const SpawnRectangle& rectangle);
    // False for a second removal of an object: already off the field or already being removed.
    bool BeginRemoval(engine::GameObject& gameObjectToRemove);

    engine::Routine FirstFillBalls();
    engine::Routine FirstFillObjects();
    engine::Routine SpawnInRectAfter(PrefabName objectId, float delay);
    engine::Routine SpawnAfter(PrefabName objectId, std::type_index type, float delay,
                               engine::Ref<engine::GameObject> parent,
                               std::vector<engine::Ref<engine::GameObject>> childs);
    engine::Routine ParkAfter(engine::Ref<engine::GameObject> object, PrefabName requestToSpawnId,
                              float delay);
    engine::Routine PermissionAndSpawn(PrefabName objectId, float delay);

    std::vector<SpawnRectangle> _spawnRectangles;
    float _firstSpawnDelay = 0.5f;
    float _firstSpawnBallDelay = 0.1f;
    float _firstSpawnObjectsDelay = 0.75f;
    float _delayBetweenSpawn = 0.025f;
    // Game-clock seconds of the last replacement request let through or queued.
    double _lastSpawn = 0.0;
    int _currentStage = 0;
    // Instance ids of the objects between their removal and their parking.
    std::unordered_set<std::uint64_t> _pendingRemovals;
};
