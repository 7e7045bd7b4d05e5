/*
 * Assembles level texts by string concatenation: Stage and SpawnRect write the numbers for one
 * stage index, and Join adds the shared floor and the caller's own members. The results are bodies
 * without outer braces, which tests pass on to LevelText.
 */
#include "level/FieldLevels.h"

namespace level_test {

namespace {

// Stage 1 reaches from y 25 to 55, and its trigger from 19 to 21. The trigger leads to index - 1,
// so asking for one on stage 0 would name stage -1.
std::string Stage(int index, const std::string& background, const std::string& spawnRects, bool trigger) {
    const std::string bottom = std::to_string(40 * index - 15);
    const std::string top = std::to_string(40 * index + 15);
    std::string text =
        R"({"stageMin": [-8.5, )" + bottom + R"(], "stageMax": [8.5, )" + top + R"(], "backgroundName": ")" +
        background +
        R"(", "bacgroundPosition": [0, 1], "backgroundScale": [1, 1.5], "backgroundRotation": 10,
                          "gravity": [0, -9.81], "spawnRects": )" +
        spawnRects;
    if (trigger) {
        const std::string low = std::to_string(40 * index - 21);
        const std::string high = std::to_string(40 * index - 19);
        text += R"(, "triggers": [{"triggerMin": [-10, )" + low + R"(], "triggerMax": [10, )" + high +
                R"(], "nextStageId": )" + std::to_string(index - 1) + "}]";
    }
    return text + "}";
}

// Lies 10 to 13 above the stage's centre, just below its top edge at 15.
std::string SpawnRect(int index) {
    return R"({"positionMin": [-6, )" + std::to_string(40 * index + 10) + R"(], "positionMax": [6, )" +
           std::to_string(40 * index + 13) + "]}";
}

// A closed floor under stage 0.
const char* const kFloor = R"("levelMeshes": [{"name": "floor", "sortingLayerName": "Ground", "orderLayer": 1,
    "rotationZ": 0, "isOpenEnded": false, "vertices": [
        {"position": [-8.5, -15], "tangentLeft": [0, 0], "tangentRight": [0, 0], "mode": 0},
        {"position": [8.5, -15], "tangentLeft": [0, 0], "tangentRight": [0, 0], "mode": 0},
        {"position": [8.5, -12], "tangentLeft": [0, 0], "tangentRight": [0, 0], "mode": 0},
        {"position": [-8.5, -12], "tangentLeft": [0, 0], "tangentRight": [0, 0], "mode": 0}]}])";

// The comma before extra is written only when extra has text, so callers pass members without a
// leading comma.
std::string Join(const std::string& stages, const std::string& extra) {
    return std::string(R"("stageData": [)") + stages + "], " + kFloor + (extra.empty() ? "" : ", " + extra);
}

}  // namespace

// The background NoSuchReef is deliberately unknown: a LevelBuilder test relies on it to see the
// fallback.
std::string TwoStages(const std::string& extra) {
    return Join(Stage(0, "Reef2",
                      "[" + SpawnRect(0) + R"(, {"positionMin": [-2, 0], "positionMax": [2, 2]}])", false) +
                    ", " + Stage(1, "NoSuchReef", "[" + SpawnRect(1) + "]", true),
                extra);
}

std::string ThreeStages(const std::string& extra) {
    return Join(Stage(0, "Reef1", "[" + SpawnRect(0) + "]", false) + ", " +
                    Stage(1, "Reef2", "[" + SpawnRect(1) + "]", true) + ", " +
                    Stage(2, "Reef3", "[" + SpawnRect(2) + "]", true),
                extra);
}

}  // namespace level_test
