#pragma once

#include <cstdint>
#include <vector>

#include "core/singleton/Singleton.h"
#include "engine/math/Vector2.h"

class IFieldObject;

namespace engine {
class Camera;
class Collider2D;
class GameObject;
}  // namespace engine

// The tap dispatcher: looks at the first pointer once per frame and, for a fresh press while moves remain
// and goals are missing, acts by the touch state (TouchSystemPlayableObject): normal tapping hands the press
// to the field object under it (and spends a move when the object says so), the tutorial only to colliders
// tagged "Tutorial", an armed power-up picks its target. A press over a screen element that takes taps
// (the event system knows) never reaches the field, unless that element lets it through
// (FieldTapPassThrough). Frames without a fresh press cost nothing.
class GameControlls : public Singleton<GameControlls> {
public:
    GameControlls() = default;
    GameControlls(const GameControlls&) = default;

    // Stores the scene's main camera when none is stored yet, and listens for level starts and ends.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The whole dispatch of one press at a world point, as Update does for a fresh press.
    void Dispatch(engine::Vector2 touchPoint);
    static void IncrementStep();

    void UseActionOverFieldObject();
    void Tutorial();
    void UseBoosterActionPistol();
    void UseBoosterActionRocket();
    void UseBoosterActionFan();

    // The field object of a registered playable object; null when the registry holds none for it.
    static IFieldObject* ExtractIFieldObject(engine::GameObject& object);
    // The object or its nearest ancestor with a field-object component; null for the pet lifebuoy or when
    // none up to the root has one.
    static engine::GameObject* GetParentWithIField(engine::GameObject& object);

    // The interaction layers: the mask of normal, tutorial and first-pass power-up queries (editor-set).
    std::uint32_t objectsToInteractWith =
        (1u << 8) | (1u << 10) | (1u << 11) | (1u << 12) | (1u << 14) | (1u << 21);
    // Tried in order by the power-up targeting when the interaction layers give no target.
    static constexpr std::uint32_t FallbackLayers[] = {256u, 1024u, 2048u, 4096u, 16384u, 2097152u};

private:
    // A level starts clean: taps on, no blocks held, no tutorial in progress.
    void PrepareLevel(int levelNum);
    // A level that ends leaves no tutorial behind.
    void LevelFinished(bool userWon);
    // The first owner that a collider of the list leads to, with whether any collider was found at all.
    static engine::GameObject* FirstOwner(const std::vector<engine::Collider2D*>& colliders);
    engine::GameObject* FirstPassOwner(bool& touchedAny) const;
    static bool DestroyedByExplosion(engine::GameObject& owner);
    static bool InUse(engine::GameObject& owner);

    engine::Vector2 _touchPoint{};
};
