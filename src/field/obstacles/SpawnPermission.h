#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/kinds/PrefabName.h"

// The rule by which obstacles and goal objects answer, on their kind's template, whether the spawner may
// place one more of their kind now: fewer than the level allows are on the field, and when the kind serves a
// goal of the level, fewer than that goal still needs. The classes differ only in the options below.
class SpawnPermission {
public:
    // Which amount still to collect: of the first goal id the player's goal table holds, or of the last id.
    enum class Need { First, Last };
    // When the objects on the field are counted with their registry relatives rather than plainly.
    enum class Relatives {
        Never,
        OwnKindReachesNeed,        // the own kind alone, counted plainly, numbers need or more
        PlainReachesNeed,          // the counted kinds, counted plainly, number need or more
        WithRelativesReachesNeed,  // the counted kinds, counted with relatives, number need or more
    };
    // The allowed amount: the level's for the own kind, or the sum of the level's for every counted kind.
    enum class Limit { Own, Sum };
    enum class LogLine {
        None,
        Counts,          // through the switchable logger: kind, on field, limit, need
        CountsToEngine,  // the same text, always, to the engine's log
        GoalCounts,      // through the switchable logger: on field, goal or not, limit, need
    };

    struct Rule {
        PrefabName ownKind = PrefabName::Non;
        std::vector<std::string> goalIds;  // of the reference kind
        Need need = Need::First;
        std::vector<PrefabName> counted;
        Relatives relatives = Relatives::Never;
        Limit limit = Limit::Own;
        LogLine log = LogLine::None;
    };

    struct Answer {
        bool permitted = false;
        bool isGoal = false;
        int need = 0;
        int onField = 0;
        int limit = 0;
    };

    // The own kind alone, counted plainly, against the level's limit for it (barrels, snail shells,
    // starfish, treasure items, drop-down goals).
    static Rule OwnKind(PrefabName ownKind, LogLine log = LogLine::None);
    // A family of states that asks for the last state's goal: counted with relatives once the own kind
    // alone numbers the amount still needed, against the level's limit for the own kind (stone, wood,
    // urchin).
    static Rule Layered(PrefabName ownKind, const std::vector<PrefabName>& states);
    // A family of states that asks for the last state's last goal id: counted with relatives once the
    // family, counted plainly, numbers the amount still needed, against the summed limit of the family
    // (pearl shells, treasure chests, puffer fish).
    static Rule Family(PrefabName ownKind, const std::vector<PrefabName>& states, LogLine log);

    // Without a current level nothing is permitted.
    static Answer Evaluate(const Rule& rule);
    static bool Check(const Rule& rule) { return Evaluate(rule).permitted; }

    // The catalogue's goal ids of the kind; none for Non or a kind without any.
    static std::vector<std::string> GoalIdsOf(PrefabName kind);
    // The sum of the current level's allowed amounts over every listed position whose kind is one of these
    // (a kind listed twice counts twice); 0 without a current level.
    static int SumLimit(std::span<const PrefabName> kinds);
};
