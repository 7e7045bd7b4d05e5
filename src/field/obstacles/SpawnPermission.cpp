/*
 * Answers whether one more object of a kind may be placed by comparing a count on the field with
 * the level's limit and the goal's remaining need. A factory such as Layered or Family fills a
 * Rule, and Evaluate takes it through goal test, need, count, limit and verdict, in that order
 * because the count depends on the need. Nothing is kept between answers: level, registry and
 * player data are read on each call.
 */
#include "field/obstacles/SpawnPermission.h"

#include <algorithm>

#include "app/player/AccessorPlayerData.h"
#include "core/log/Log.h"
#include "engine/runtime/Debug.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"

namespace {

const LevelDataScripObj* CurrentLevel() {
    return LevelStorage::Require().CurrentLevel().get();
}

bool Contains(std::span<const PrefabName> kinds, PrefabName kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

std::string CountsLine(const SpawnPermission::Rule& rule, const SpawnPermission::Answer& answer) {
    return "\t Object ID: " + PrefabNameToString(rule.ownKind) +
           "objectOnScene : " + std::to_string(answer.onField) +
           " | maxAllowed : " + std::to_string(answer.limit) +
           " | amountToCollect : " + std::to_string(answer.need);
}

std::string GoalCountsLine(const SpawnPermission::Answer& answer) {
    return " objectOnScene : " + std::to_string(answer.onField) +
           "\t isGoal: " + (answer.isGoal ? "True" : "False") +
           "\t maxAllowed: " + std::to_string(answer.limit) +
           " \t amountToCollect : " + std::to_string(answer.need);
}

}  // namespace

SpawnPermission::Answer SpawnPermission::Evaluate(const Rule& rule) {
    Answer answer;
    const LevelDataScripObj* level = CurrentLevel();
    // The default answer has permitted false, so a missing level refuses the spawn instead of
    // being dereferenced below.
    if (level == nullptr) {
        engine::Debug::LogError("SpawnPermission: no current level for " + PrefabNameToString(rule.ownKind));
        return answer;
    }
    for (const std::string& id : rule.goalIds) {
        if (level->CheckIfGoal(id)) {
            answer.isGoal = true;
            break;
        }
    }
    if (rule.need == Need::First) {
        answer.need = AccessorPlayerData::GetAmountToCollect(std::span<const std::string>(rule.goalIds));
    } else if (!rule.goalIds.empty()) {
        // Without goal ids need stays 0, so a Family rule reaches it at once and counts relatives.
        answer.need = AccessorPlayerData::GetAmountToCollect(rule.goalIds.back());
    }

    const PlayableObjectsHolder& registry = ObjectsStorage::RequireRegistry();
    const auto count = [&](bool relatives) { return registry.ObjectAmountOnScene(rule.counted, relatives); };
    switch (rule.relatives) {
        case Relatives::Never:
            answer.onField = count(false);
            break;
        case Relatives::OwnKindReachesNeed:
            // The threshold looks at the own kind alone, while the count covers the whole family:
            // need 3 with 2 of the own kind and 4 in the family gives a plain 4.
            answer.onField = count(registry.ObjectAmountOnScene(rule.ownKind, false) >= answer.need);
            break;
        // Need 3 with 3 counted plainly and 5 with relatives gives 5; with 2 counted plainly the
        // relatives are ignored and the answer is 2.
        case Relatives::PlainReachesNeed: {
            const int plain = count(false);
            answer.onField = plain >= answer.need ? count(true) : plain;
            break;
        }
        // Relatives decide the threshold here: 5 with relatives against need 3 gives 5, but 2 with
        // relatives falls back to the plain count.
        case Relatives::WithRelativesReachesNeed: {
            const int withRelatives = count(true);
            answer.onField = withRelatives >= answer.need ? withRelatives : count(false);
            break;
        }
    }
    answer.limit =
        rule.limit == Limit::Own ? level->GetMaxAllowedOnScene(rule.ownKind) : SumLimit(rule.counted);
    // With 2 on the field, limit 4 and need 2, a goal kind is refused and a kind that is no goal
    // is allowed; the need binds only goals.
    answer.permitted = answer.onField < answer.limit && !(answer.isGoal && answer.onField >= answer.need);

    switch (rule.log) {
        case LogLine::None:
            break;
        case LogLine::Counts:
            Log::LogOut(CountsLine(rule, answer));
            break;
        case LogLine::CountsToEngine:
            engine::Debug::Log(CountsLine(rule, answer));
            break;
        case LogLine::GoalCounts:
            Log::LogOut(GoalCountsLine(answer));
            break;
    }
    return answer;
}

SpawnPermission::Rule SpawnPermission::OwnKind(PrefabName ownKind, LogLine log) {
    return {ownKind, GoalIdsOf(ownKind), Need::First, {ownKind}, Relatives::Never, Limit::Own, log};
}

SpawnPermission::Rule SpawnPermission::Layered(PrefabName ownKind, const std::vector<PrefabName>& states) {
    // The last state stands for the family's goal; an empty family becomes Non, which yields no
    // goal ids.
    const PrefabName reference = states.empty() ? PrefabName::Non : states.back();
    return {ownKind,    GoalIdsOf(reference), Need::First, states, Relatives::OwnKindReachesNeed,
            Limit::Own, LogLine::Counts};
}

SpawnPermission::Rule SpawnPermission::Family(PrefabName ownKind, const std::vector<PrefabName>& states,
                                              LogLine log) {
    const PrefabName reference = states.empty() ? PrefabName::Non : states.back();
    return {ownKind, GoalIdsOf(reference), Need::Last, states, Relatives::PlainReachesNeed, Limit::Sum, log};
}

std::vector<std::string> SpawnPermission::GoalIdsOf(PrefabName kind) {
    if (kind == PrefabName::Non) return {};
    const std::vector<std::string>* ids = ObjectsStorage::RequireCatalogue()->GetStringGoalIdArray(kind);
    return ids == nullptr ? std::vector<std::string>{} : *ids;
}

int SpawnPermission::SumLimit(std::span<const PrefabName> kinds) {
    const LevelDataScripObj* level = CurrentLevel();
    if (level == nullptr) return 0;
    const std::vector<PrefabName>& listed = level->ObjectIdUsedInLevelEnum();
    const std::vector<int>& allowed = level->ObjectAllowedAmountOnScene();
    int sum = 0;
    // The lists are paired by position and read to the shorter one's end: allowed 2 and 3 for two
    // family kinds sum to 5.
    for (size_t i = 0; i < listed.size() && i < allowed.size(); ++i) {
        if (Contains(kinds, listed[i])) sum += allowed[i];
    }
    return sum;
}
