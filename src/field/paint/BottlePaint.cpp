/*
 * Answers a hit by leaving a painter behind and collecting the bottle. ObjectHit claims the bottle
 * and starts the effect, whose callback runs Substitute; that instantiates the painter and removes
 * the bottle under the kind from GoalKind. CheckPermissionToSpawn is a separate path that reads
 * the kind from the object's name and compares field, level and player counts.
 */
#include "field/paint/BottlePaint.h"

#include <string>

#include "app/player/AccessorPlayerData.h"
#include "core/kinds/PrefabName.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/Objects.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"

void BottlePaint::ObjectHit(float /*delay*/) {
    if (!IsActiveOnScene()) return;
    SetIsInUse(true);
    EfxPlay([this](float delay) { Substitute(delay); });
}

void BottlePaint::Substitute(float /*delay*/) {
    // The painter is made first because it takes its position from the bottle; without a template
    // the error is logged and the bottle is still collected.
    if (const engine::GameObject* painterTemplate = _dropPainter.Get()) {
        engine::GameObject& painter = engine::Instantiate(*painterTemplate, GetTransform().Position());
        painter.SetActive(true);
    } else {
        engine::Debug::LogError("BottlePaint: \"" + GetGameObject().Name() + "\" has no painter");
    }
    engine::Debug::Log("Object ID : " + PrefabNameToString(GetObjectId()));
    // A collected object: its goal is counted and its goal cell told, under the goal's kind.
    RemoveSelf(_goalIcons, 0.0f, GetObjectId(), nullptr, GoalKind());
}

PrefabName BottlePaint::GoalKind() const {
    const PlayableObjectPrefabHolder& catalogue = *ObjectsStorage::RequireCatalogue();
    const std::vector<std::string>* goalIds = catalogue.GetStringGoalIdArrayWithVerification(GetObjectId());
    if (goalIds == nullptr) return GetObjectId();
    // A goal id that names no kind (the shipped "bottle") must not end the hit: the bottle's own kind serves.
    if (const auto kind = catalogue.TryGetPrefabEnumIdByString(goalIds->front())) return *kind;
    return GetObjectId();
}

bool BottlePaint::CheckPermissionToSpawn() {
    // Read into a local, so the answer does not depend on the template's object id having been
    // set.
    const PrefabName kind = GetIdEnumByGameObjectName();
    const PlayableObjectPrefabHolder& catalogue = *ObjectsStorage::RequireCatalogue();
    // A shared empty list lets goalIds bind by reference in both cases, with no copy made.
    static const std::vector<std::string> noGoals;
    const std::vector<std::string>* listed = catalogue.GetStringGoalIdArrayWithVerification(kind);
    const std::vector<std::string>& goalIds = listed != nullptr ? *listed : noGoals;
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    const int need = AccessorPlayerData::GetAmountToCollect(goalIds);
    const int max = level.GetMaxAllowedOnScene(kind);
    const int onField = ObjectsStorage::RequireRegistry().ObjectAmountOnScene(kind, false);
    bool isGoal = false;
    for (const std::string& goalId : goalIds) isGoal = isGoal || level.CheckIfGoal(goalId);
    engine::Debug::Log(" objectOnScene : " + std::to_string(onField) +
                       "\t isGoal: " + (isGoal ? "True" : "False") + "\t maxAllowed: " + std::to_string(max) +
                       " \t amountToCollect : " + std::to_string(need));
    // With 2 on the field, max 4 and need 2, a goal is refused; otherwise need is ignored and 2
    // below 4 permits.
    return onField < max && (!isGoal || onField < need);
}
