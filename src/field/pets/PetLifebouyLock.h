#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/kinds/PrefabName.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One colour lock of the lifebuoy pet: closed on a kind, it counts the objects of that kind that leave the
// field while the player is on the lock's stage, and opens (its object is hidden) when enough have gone.
class PetLifebouyLock final : public engine::Component {
public:
    // The looks of the lock for one target kind.
    struct LockData {
        std::shared_ptr<const engine::Sprite> _spriteBase;
        std::shared_ptr<const engine::Sprite> _spriteLock;
        PrefabName _targetObject = PrefabName::Non;
    };

    PetLifebouyLock() = default;
    PetLifebouyLock(const PetLifebouyLock&) = default;

    // Takes the level's stage positions and hears removals from the field.
    void OnEnable() override;
    void OnDisable() override;
    // The lock's stage follows the stage nearest to it while it is closed.
    void Update() override;

    // Closes the lock on the kind `targetObjectId` names (a kind or a goal id) with `amount` to collect;
    // false (logged) when the text names no kind.
    bool Construct(const std::string& targetObjectId, int amount);
    // Counts a removal of the target kind on the lock's stage; at zero the lock opens.
    void CheckCollectedObject(engine::GameObject* removed, PrefabName kind);
    void OpenLock();

    bool IsOpen() const { return _flagOpen; }
    bool IsConstructed() const { return _constructed; }
    int TargetAmount() const { return _targetAmount; }
    PrefabName TargetKind() const { return _targetKind; }
    const std::string& TargeObjectId() const { return _targeObjectId; }
    // The 0-based index of the stage nearest to the lock, the numbering of the player's stage.
    int Stage() const { return _stage; }

    // Editor-set.
    engine::Ref<engine::GameObject> _spriteObjectBase;
    engine::Ref<engine::GameObject> _spriteObjectLock;
    engine::Ref<engine::Label> _textLockCounter;
    std::vector<LockData> _lockData;

private:
    void UpdateStage();

    int _targetAmount = 0;
    bool _flagOpen = false;
    bool _constructed = false;
    bool _flagActivated = false;
    std::string _targeObjectId;
    PrefabName _targetKind = PrefabName::Non;
    std::vector<engine::Vector2> _stages;
    int _stage = 0;
};
