/*
 * Counts down removals of one kind on one stage and hides its object at zero. While enabled, the
 * component listens to the removal event and keeps _stage at the nearest stage position. Construct
 * sets the kind and the amount, and until it has succeeded once, removals are ignored. An open
 * lock ignores them too, until Construct closes it again.
 */
#include "field/pets/PetLifebouyLock.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderPlayableObject.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Debug.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"

namespace {

void ShowSprite(const engine::Ref<engine::GameObject>& object,
                const std::shared_ptr<const engine::Sprite>& sprite) {
    if (engine::GameObject* target = object.Get())
        if (auto* renderer = target->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(sprite);
}

}  // namespace

void PetLifebouyLock::OnEnable() {
    _stages.clear();
    if (const LevelStorage* levels = LevelStorage::Instance(); levels != nullptr && levels->CurrentLevel())
        _stages = levels->CurrentLevel()->GetStagesPositions();
    // _flagActivated records whether the subscription worked, so that OnDisable does not try to
    // remove one that was never made.
    try {
        EventsHolderPlayableObject::OnPlayableRemovedEnum.Subscribe(this,
                                                                    &PetLifebouyLock::CheckCollectedObject);
        _flagActivated = true;
    } catch (const std::exception& error) {
        _flagActivated = false;
        engine::Debug::Log(std::string(" ") + error.what());
    }
    UpdateStage();
}

void PetLifebouyLock::OnDisable() {
    if (!_flagActivated) return;
    EventsHolderPlayableObject::OnPlayableRemovedEnum.Unsubscribe(this,
                                                                  &PetLifebouyLock::CheckCollectedObject);
    _flagActivated = false;
}

void PetLifebouyLock::Update() {
    if (!_flagOpen) UpdateStage();
}

void PetLifebouyLock::UpdateStage() {
    if (_stages.empty()) {
        _stage = 0;
        return;
    }
    const engine::Vector3 at = GetTransform().Position();
    float nearest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < _stages.size(); ++i) {
        const float distance = engine::Vector2::Distance({at.x, at.y}, _stages[i]);
        // The strict comparison gives a tie to the lower index; depth plays no part, as the
        // distance is taken from x and y.
        if (distance < nearest) {
            nearest = distance;
            _stage = static_cast<int>(i);
        }
    }
}

bool PetLifebouyLock::Construct(const std::string& targetObjectId, int amount) {
    const auto catalogue = ObjectsStorage::RequireCatalogue();
    // The text is tried as a goal id first and as a kind name second; if neither fits, the return
    // comes before any field changes, so the lock keeps its earlier state.
    PrefabName kind = catalogue->GetPrefabEnumIdByGoalStringId(targetObjectId);
    if (kind == PrefabName::Non)
        kind = catalogue->TryGetPrefabEnumIdByString(targetObjectId).value_or(PrefabName::Non);
    if (kind == PrefabName::Non) {
        engine::Debug::LogError("PetLifebouyLock: the lock id \"" + targetObjectId + "\" names no kind");
        return false;
    }
    _targetAmount = amount;
    _flagOpen = false;
    _constructed = true;
    _targeObjectId = targetObjectId;
    _targetKind = kind;
    for (const LockData& data : _lockData) {
        if (data._targetObject != kind) continue;
        ShowSprite(_spriteObjectBase, data._spriteBase);
        ShowSprite(_spriteObjectLock, data._spriteLock);
    }
    if (engine::Label* counter = _textLockCounter.Get()) counter->SetText(std::to_string(amount));
    // An amount of zero or less needs no removals, so the lock opens at once; this comes after the
    // fields are set because OpenLock has to turn _flagOpen back to true.
    if (amount <= 0) OpenLock();
    return true;
}

void PetLifebouyLock::CheckCollectedObject(engine::GameObject* /*removed*/, PrefabName kind) {
    if (!_constructed || _flagOpen || kind != _targetKind) return;
    // Removals made on another stage do not count: with the lock nearest to stage 1, one made
    // while the player is on stage 0 leaves the amount alone.
    if (_stage != AccessorPlayerData::Stage()) return;
    --_targetAmount;
    if (engine::Label* counter = _textLockCounter.Get())
        counter->SetText(std::to_string(std::max(_targetAmount, 0)));
    if (_targetAmount <= 0) {
        _targetAmount = 0;
        OpenLock();
    }
}

void PetLifebouyLock::OpenLock() {
    _flagOpen = true;
    // Hidden rather than destroyed: the lifebuoy is pooled, and its next level needs the lock again.
    GetGameObject().SetActive(false);
}
