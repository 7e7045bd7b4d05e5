/*
 * Turns kinds, pool records or scene objects into points by looking each kind up in the score
 * table. Both CalcScore overloads first add up whole-number scores and hand the sum to
 * ApplyMultiplier, so the fraction is cut once per call and not once per object.
 */
#include "play/ScoreCalculator.h"

#include "app/score/AccessorScoreForObjectData.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"

int ScoreCalculator::Calc(PrefabName objectId, int amount, bool considerMultiplier) {
    const float multiplier = considerMultiplier ? AccessorScoreForObjectData::ScoreMultiplier() : 1.0f;
    const float perObject =
        multiplier * static_cast<float>(AccessorScoreForObjectData::GetScoreForObject(objectId));
    // The cast comes after the amount is multiplied in: multiplier 1.5, score 5 and amount 3 give
    // 7.5 × 3 = 22.5, so 22, where cutting each object's 7.5 to 7 would give 21.
    return static_cast<int>(perObject * static_cast<float>(amount));
}

int ScoreCalculator::ApplyMultiplier(int sum, bool useMultiplier) {
    // Without the multiplier the sum skips the trip through float, which holds every whole number
    // exactly only up to 16,777,216.
    if (!useMultiplier) return sum;
    return static_cast<int>(AccessorScoreForObjectData::ScoreMultiplier() * static_cast<float>(sum));
}

int ScoreCalculator::CalcScore(std::span<PoolManagerDataContainer* const> records, bool useMultiplier) {
    int sum = 0;
    for (const PoolManagerDataContainer* record : records) {
        // Null entries add nothing; a record listed twice counts twice.
        if (record != nullptr) sum += AccessorScoreForObjectData::GetScoreForObject(record->ObjectId());
    }
    return ApplyMultiplier(sum, useMultiplier);
}

int ScoreCalculator::CalcScore(std::span<engine::GameObject* const> objects, bool useMultiplier) {
    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    int sum = 0;
    for (engine::GameObject* object : objects) {
        if (object == nullptr) continue;
        const PoolManagerDataContainer* record = registry.GetPoolManagerDataContainerContainer(*object);
        if (record == nullptr) continue;
        engine::Debug::Log("Data Container = " + object->Name());
        sum += AccessorScoreForObjectData::GetScoreForObject(record->ObjectId());
    }
    return ApplyMultiplier(sum, useMultiplier);
}
