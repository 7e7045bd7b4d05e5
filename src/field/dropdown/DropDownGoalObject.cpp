/*
 * Collects a drop-down goal once its body touches something on the checker's physics layer, and
 * decides whether another object of its kind may spawn. Each update tick reads the body's contacts
 * into a buffer that lives from enabling to disabling; the first match hands over to Collect,
 * which removes the object with a goal icon and a replacement kind.
 */
#include "field/dropdown/DropDownGoalObject.h"

#include <algorithm>

#include "app/holders/TagDataHolder.h"
#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderAudio.h"
#include "engine/physics/Collider2D.h"
#include "field/FieldTagData.h"
#include "field/pets/Penguin.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"

namespace {

constexpr size_t ContactBufferSize = 10;

}  // namespace

void DropDownGoalObject::OnEnable() {
    FieldObjectAbstract::OnEnable();
    // The working copy is restored at each enabling, so a reused object starts from its configured
    // state again.
    _nextState = nextState;
    _contactPoint2D.assign(ContactBufferSize, engine::ContactPoint2D{});
}

void DropDownGoalObject::OnDisable() {
    _contactPoint2D.clear();
}

void DropDownGoalObject::EvilUpdate() {
    if (!IsActiveOnScene() || IsInUse()) return;
    engine::Rigidbody2D* body = _rigidbody2D.Get();
    if (body == nullptr || _contactPoint2D.empty()) return;
    if (body->GetContacts(_contactPoint2D) == 0) return;
    const int checkerLayer = FieldTagData().DropDownCheckerPhysicsLayerId();
    // Entries past the fresh contacts keep what earlier reads left there, as the buffer always did; a
    // collider destroyed since reads null.
    for (const engine::ContactPoint2D& contact : _contactPoint2D) {
        // Leaving at the first match keeps a goal that touches several rope colliders from being
        // collected more than once in a tick.
        const engine::Collider2D* collider = contact.Collider();
        if (collider == nullptr || collider->GetGameObject().Layer() != checkerLayer) continue;
        Collect();
        EventsHolderAudio::EffectChecker();
        return;
    }
}

void DropDownGoalObject::Collect() {
    PrefabName replacement = _nextState;
    // With no next state the object is replaced by its own kind, and its physics is switched off
    // beforehand.
    if (replacement == PrefabName::Non) {
        TurnOffPhysicsThings();
        replacement = GetObjectId();
    }
    Sprites icon;
    if (const Penguin* penguin = GetGameObject().GetComponent<Penguin>()) {
        // A penguin's icon follows its look; a look outside the icon list leaves the icon list
        // passed on empty.
        const int look = penguin->RandomNumber();
        if (look >= 0 && static_cast<size_t>(look) < _goalIcons.size()) icon.push_back(_goalIcons[look]);
    } else if (!_goalIcons.empty()) {
        icon.push_back(_goalIcons.front());
    }
    RemoveSelf(icon, 0.0f, replacement);
}

bool DropDownGoalObject::CheckPermissionToSpawn() {
    SetObjectId(GetIdEnumByGameObjectName());
    const PrefabName kind = GetObjectId();
    const auto catalogue = ObjectsStorage::RequireCatalogue();
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    const std::vector<std::string>* goalIds = catalogue->GetStringGoalIdArray(kind);
    bool isGoal = false;
    int need = 0;
    if (goalIds != nullptr) {
        isGoal = std::any_of(goalIds->begin(), goalIds->end(),
                             [&](const std::string& id) { return level.CheckIfGoal(id); });
        need = AccessorPlayerData::GetAmountToCollect(std::span<const std::string>(*goalIds));
    }
    const int onField = ObjectsStorage::RequireRegistry().ObjectAmountOnScene(kind, false);
    const int limit = level.GetMaxAllowedOnScene(kind);
    // A goal kind must stay under both the scene limit and the amount still to collect. With a
    // limit of 3 and a need of 2, a third goal object is refused while a kind that is no goal may
    // still reach 3. A goal with a need of 0 is refused even on an empty field.
    return onField < limit && !(isGoal && onField >= need);
}
