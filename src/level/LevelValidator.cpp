/*
 * Refuses level data that breaks a rule by throwing LevelDataError with the key path of the first
 * offending value. CheckLimits looks at the raw JSON record and bounds its numbers, list lengths
 * and floats. CheckReadable and CheckPlayable look at a LevelDataScripObj, the first by calling
 * its getters, the second by asking whether balls can fall and goals are known. Validate leaves
 * the work to LevelDataScripObj::Prepare and keeps nothing of its result. The helpers hold no
 * state; paths are handed down to them so that a failure names the exact entry.
 */
#include "level/LevelValidator.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>

#include "level/LevelDataError.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelKey.h"
#include "level/LevelLimits.h"
#include "level/PlayableObjectPrefabHolder.h"

namespace {

// Both ends are allowed: movesToComplete of 9999 passes, 10000 throws "10000 is outside 0 to
// 9999".
void CheckValue(long long value, long long min, long long max, const engine::JsonPath& where) {
    if (value >= min && value <= max) return;
    throw LevelDataError(where.ToString(), std::to_string(value) + " is outside " + std::to_string(min) +
                                               " to " + std::to_string(max));
}

// A list of exactly max entries passes. max is cast to an unsigned type, so a negative limit would
// become a huge one and let everything through.
template <class T>
void CheckCount(const std::vector<T>& list, int max, const engine::JsonPath& where) {
    if (list.size() <= static_cast<std::size_t>(max)) return;
    throw LevelDataError(where.ToString(), std::to_string(list.size()) + " entries, more than the " +
                                               std::to_string(max) + " allowed");
}

// Checks the list's length and then `each` (entry, its key) for every entry.
template <class T, class Each>
void CheckList(const std::vector<T>& list, int max, const engine::JsonPath& listKey, Each each) {
    // The length is checked before any entry is visited, so an overlong list costs one comparison
    // and not a walk through its entries.
    CheckCount(list, max, listKey);
    for (std::size_t i = 0; i < list.size(); ++i) each(list[i], listKey.Element(i));
}

// For lists whose entries need no check of their own; floats inside them are still covered by
// CheckFloats at the end of CheckLimits.
template <class T>
void CheckList(const std::vector<T>& list, int max, const engine::JsonPath& listKey) {
    CheckCount(list, max, listKey);
}

// A stream drops trailing zeros where std::to_string keeps them: 0.5 reads "0.5", not "0.500000".
// It rounds to six significant digits, so use it for messages only.
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Every float the level holds, wherever it stands, as the record writes it back.
void CheckFloats(const engine::JsonDocument& json, const engine::JsonPath& where) {
    // Integers match none of the branches and pass; their ranges are CheckValue's task. Infinity
    // and NaN throw, while -10000 and 10000 themselves pass.
    if (json.is_number_float()) {
        const double value = json.get<double>();
        if (std::isfinite(value) && std::fabs(value) <= LevelLimits::Coordinate) return;
        throw LevelDataError(where.ToString(), Number(value) + " is beyond the " +
                                                   Number(LevelLimits::Coordinate) +
                                                   " that any position, scale or angle of a level may reach");
    }
    // The recursion adds one path step per level of nesting. Each step points at its parent in the
    // caller's frame, which stays alive until the nested call returns.
    if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) CheckFloats(json[i], where.Element(i));
    } else if (json.is_object()) {
        for (const auto& [key, value] : json.items()) CheckFloats(value, where.Child(key));
    }
}

float Distance(float ax, float ay, float bx, float by) {
    return std::hypot(ax - bx, ay - by);
}

void CheckRope(const std::vector<LevelJsonData::Vector3Points>& points, const engine::JsonPath& where) {
    CheckCount(points, LevelLimits::RopePoints, where);
    // Starting at 1 gives each point a predecessor, so an empty rope and a single point pass. Only
    // neighbours are compared: a rope may fold back close to an earlier point.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float spacing = Distance(points[i].x, points[i].y, points[i - 1].x, points[i - 1].y);
        // Points at x 0, 1.25 and 1.5 with equal y give spacings 1.25 and 0.25; the second is
        // below 0.5, so the error names element 2. A NaN spacing fails this test too and is
        // refused.
        if (spacing >= LevelLimits::RopePointSpacing) continue;
        throw LevelDataError(where.Element(i).ToString(), "the rope point is " + Number(spacing) +
                                                              " from the one before; rope points stand " +
                                                              Number(LevelLimits::RopePointSpacing) +
                                                              " or more apart");
    }
}

// Only anchors whose position is a point; a malformed one is refused by its reader.
void CheckAnchorsApart(const std::vector<LevelJsonData::LocksInGame>& locks, const engine::JsonPath& where) {
    // Each pair is compared once, and the later anchor is the one named. With anchors at (0, 0),
    // (5, 0) and (0.6, 0), entry 2 stands 0.6 from anchor 0 and is refused. The work grows with
    // the square of the list, so CheckLimits caps it at 12 entries first, which makes 66 pairs at
    // most.
    for (std::size_t i = 0; i < locks.size(); ++i) {
        const auto& a = locks[i].positionAnchor;
        if (a.size() < 2) continue;
        for (std::size_t j = 0; j < i; ++j) {
            const auto& b = locks[j].positionAnchor;
            // The size test must stand before Distance, whose arguments read b[0] and b[1].
            if (b.size() < 2 || Distance(a[0], a[1], b[0], b[1]) >= LevelLimits::AnchorSpacing) continue;
            throw LevelDataError(where.Element(i).Child("positionAnchor").ToString(),
                                 "the anchor stands on anchor " + std::to_string(j) + "; anchors stand " +
                                     Number(LevelLimits::AnchorSpacing) + " or more apart");
        }
    }
}

// Bounds the number of vertices only; the floats they hold fall under CheckFloats.
void CheckSpline(const std::vector<LevelJsonData::LevelSplineVertex>& vertices,
                 const engine::JsonPath& where) {
    CheckCount(vertices, LevelLimits::VerticesPerSpline, where);
}

}  // namespace

// A level counts as valid when Prepare returns and as invalid when it throws.
void LevelValidator::Validate(const LevelJsonData& level,
                              std::shared_ptr<const PlayableObjectPrefabHolder> catalogue) {
    (void)LevelDataScripObj::Prepare(level, {}, 0, std::move(catalogue));
}

// Works on the raw record, so it needs no LevelDataScripObj. The first breach ends the check.
void LevelValidator::CheckLimits(const LevelJsonData::Level& level) {
    const engine::JsonPath& key = LevelKey();
    CheckValue(level.movesToComplete, 0, LevelLimits::Moves, key.Child("movesToComplete"));
    CheckValue(level.ballsAmount, 0, LevelLimits::BallsOnField, key.Child("ballsAmount"));
    // "stages" counts only where "stageData" does not.
    if (level.stageData.empty()) CheckValue(level.stages, 0, LevelLimits::Stages, key.Child("stages"));

    // A single kind may have weight 0; CheckPlayable refuses the level when all of them do. At the
    // limits the sum is 128 * 1000000 = 128000000, well below the 2147483647 of a 32-bit int.
    CheckList(level.ballsInGame, LevelLimits::KindsInGame, key.Child("ballsInGame"),
              [](const auto& ball, const auto& at) {
                  CheckValue(ball.dropChanceRelative, 0, LevelLimits::DrawWeight,
                             at.Child("dropChanceRelative"));
              });
    CheckList(level.flowerBallsInGame, LevelLimits::KindsInGame, key.Child("flowerBallsInGame"),
              [](const auto& ball, const auto& at) {
                  CheckValue(ball.dropChanceRelative, 0, LevelLimits::DrawWeight,
                             at.Child("dropChanceRelative"));
              });
    CheckList(level.objectsInGame, LevelLimits::KindsInGame, key.Child("objectsInGame"),
              [](const auto& object, const auto& at) {
                  CheckValue(object.objectsAmount, 0, LevelLimits::BallsOnField, at.Child("objectsAmount"));
              });
    CheckList(level.goal, LevelLimits::KindsInGame, key.Child("goal"), [](const auto& goal, const auto& at) {
        // Only an empty id is caught here. Whether an id is known needs the catalogue, which
        // CheckPlayable reaches through the record.
        if (goal.objectToCollectID.empty())
            throw LevelDataError(at.Child("objectToCollectID").ToString(), "no goal id");
        CheckValue(goal.amountToCollect, 0, LevelLimits::AmountToCollect, at.Child("amountToCollect"));
    });
    // level.key is one of the level's lists; the local key is the path of the level record.
    CheckList(level.key, LevelLimits::StarSteps, key.Child("key"));
    CheckList(level.locksInGame, LevelLimits::Anchors, key.Child("locksInGame"),
              [](const auto& lock, const auto& at) {
                  CheckValue(lock.amount, 0, LevelLimits::AmountToCollect, at.Child("amount"));
                  CheckRope(lock.ropeSegments, at.Child("ropeSegments"));
              });
    CheckAnchorsApart(level.locksInGame, key.Child("locksInGame"));
    CheckList(level.groundObjects, LevelLimits::ListEntries, key.Child("groundObjects"));
    CheckList(level.ballOnScene, LevelLimits::ListEntries, key.Child("ballOnScene"));
    CheckList(level.objectsOnScene, LevelLimits::ListEntries, key.Child("objectsOnScene"));
    // Amounts are bounded one by one here; CheckReadable compares their number with the pet's lock
    // ids.
    CheckList(level.petLifebuysOnScene, LevelLimits::ListEntries, key.Child("petLifebuysOnScene"),
              [](const auto& pet, const auto& at) {
                  CheckList(pet.amountToCollect, LevelLimits::KindsInGame, at.Child("amountToCollect"),
                            [](int amount, const auto& amountKey) {
                                CheckValue(amount, 0, LevelLimits::AmountToCollect, amountKey);
                            });
              });
    CheckList(level.spinner, LevelLimits::ListEntries, key.Child("spinner"));
    CheckList(
        level._checkerOnSceneArray, LevelLimits::ListEntries, key.Child("_checkerOnSceneArray"),
        [](const auto& checker, const auto& at) { CheckRope(checker.ropePoints, at.Child("ropePoints")); });
    // The single checker beside the array is held to the same rope rules. The unnamed
    // checkerOnScene path lives until the end of this statement, long enough for the path built on
    // it.
    CheckRope(level.checkerOnScene.ropePoints, key.Child("checkerOnScene").Child("ropePoints"));
    CheckList(level.fan, LevelLimits::ListEntries, key.Child("fan"));
    CheckList(level.coral, LevelLimits::ListEntries, key.Child("coral"));
    CheckList(level.spawnRect, LevelLimits::Stages, key.Child("spawnRect"));
    CheckSpline(level.levelSplineVrtex, key.Child("levelSplineVrtex"));
    // The two limits multiply: 256 meshes of 4096 vertices, 1048576 in all, still pass.
    CheckList(level.levelMeshes, LevelLimits::Meshes, key.Child("levelMeshes"),
              [](const auto& mesh, const auto& at) { CheckSpline(mesh.vertices, at.Child("vertices")); });
    CheckList(level.stageData, LevelLimits::Stages, key.Child("stageData"),
              [](const auto& stage, const auto& at) {
                  CheckCount(stage.triggers, LevelLimits::RectanglesPerStage, at.Child("triggers"));
                  CheckCount(stage.spawnRects, LevelLimits::RectanglesPerStage, at.Child("spawnRects"));
              });
    CheckSpline(level._cameraStartRout, key.Child("_cameraStartRout"));
    const float flight = level._cameraStartMovingDuration;
    // Written as a negated range so that NaN is refused: every ordered comparison with NaN is
    // false, and the negation turns that into a throw. Testing for below 0 or above 30 instead
    // would let it through.
    if (!(flight >= 0.0f && flight <= LevelLimits::StartFlightSeconds)) {
        throw LevelDataError(
            key.Child("_cameraStartMovingDuration").ToString(),
            Number(flight) + " s is outside 0 to " + Number(LevelLimits::StartFlightSeconds) + " s");
    }
    // Walks the level as written back to JSON, so a float field needs no line of its own here. It
    // stands last because the list limits above are meant to keep that tree to a bounded size.
    CheckFloats(engine::JsonRecord::Write(level), key);
}

// The getters are called for what they throw and most results are dropped, so data that a getter
// rejects surfaces here. A new getter that can throw needs its own call to be covered.
void LevelValidator::CheckReadable(const LevelDataScripObj& record) {
    const engine::JsonPath& key = LevelKey();
    const engine::JsonPath stagesKey = key.Child("stageData");
    const int stages = record.GetStageAmount();
    for (int s = 0; s < stages; ++s) {
        (void)record.GetStageSizePoints(s);
        (void)record.GetStageSpawnRectPoints(s);
        // The trigger list may be absent, hence the test before its size is read.
        if (const auto triggers = record.GetStageTriggerPoints(s)) {
            for (int j = 0; j < static_cast<int>(triggers->size()); ++j) {
                const int next = record.GetNextStageFromTrigger(s, j);
                // Targets run from 0 to stages - 1: with 3 stages a trigger to stage 2 passes and
                // one to stage 3 throws. Leading to its own stage or back to an earlier one is
                // accepted.
                if (next >= 0 && next < stages) continue;
                const engine::JsonPath stageKey = stagesKey.Element(static_cast<std::size_t>(s));
                const engine::JsonPath triggersKey = stageKey.Child("triggers");
                const engine::JsonPath triggerKey = triggersKey.Element(static_cast<std::size_t>(j));
                throw LevelDataError(triggerKey.Child("nextStageId").ToString(),
                                     "stage " + std::to_string(next) + " does not exist; the level has " +
                                         std::to_string(stages) + " stages");
            }
        }
        (void)record.GetStageBackgroundPosition(s);
        (void)record.GetStageBackgroundScale(s);
        (void)record.GetStageGravity(s, {});
    }
    for (int m = 0; m < record.GetMeshesAmount(); ++m) {
        (void)record.GetLevelMeshVertexPosition(m);
        (void)record.GetLevelMeshTangentLeft(m);
        (void)record.GetLevelMeshTangentRight(m);
        (void)record.GetLevelMeshVertexMode(m);
    }
    (void)record.GetCameraStartRout();
    (void)record.GetBallKindsUsedInLevel();
    (void)record.GetBallOnScenePosition();
    (void)record.GetBallOnSceneId();
    (void)record.GetObjectsOnScenePosition();
    (void)record.GetObjectsOnSceneId();
    const auto& checkers = record.CheckerDataArray();
    // checkers is tested in the loop condition, so an absent array means no rounds and no
    // dereference.
    for (int c = 0; checkers && c < static_cast<int>(checkers->size()); ++c) (void)record.GetCheckerPoints(c);
    (void)record.GetAnchorsHawserParameters();
    (void)record.GetFans();
    (void)record.GetCorals();
    const auto& pets = record.CurrentLevelJsonData().gameLevel.petLifebuysOnScene;
    const engine::JsonPath petsKey = key.Child("petLifebuysOnScene");
    for (std::size_t p = 0; p < pets.size(); ++p) {
        // The lists go together, one amount per lock id: 2 amounts with 3 ids throw, two empty
        // lists pass.
        if (pets[p].amountToCollect.size() == pets[p].locksId.size()) continue;
        const engine::JsonPath petKey = petsKey.Element(p);
        throw LevelDataError(petKey.Child("amountToCollect").ToString(),
                             std::to_string(pets[p].amountToCollect.size()) + " amounts for " +
                                 std::to_string(pets[p].locksId.size()) + " locks");
    }
}

void LevelValidator::CheckPlayable(const LevelDataScripObj& record) {
    const engine::JsonPath& key = LevelKey();
    const LevelJsonData::Level& level = record.CurrentLevelJsonData().gameLevel;
    const int stages = record.GetStageAmount();
    if (stages < 1) {
        // With no stageData and a nonzero stages, such as -1, the error names "stages"; with
        // neither given it names "stageData".
        throw LevelDataError(
            key.Child(level.stageData.empty() && level.stages != 0 ? "stages" : "stageData").ToString(),
            "the level has no stage to play in");
    }
    const engine::JsonPath stagesKey = key.Child("stageData");
    for (int s = 0; s < stages; ++s) {
        // One stage without a rectangle is enough to refuse the level, even when the others have
        // theirs.
        if (!record.GetStageSpawnRectPoints(s).empty()) continue;
        const engine::JsonPath stageKey = stagesKey.Element(static_cast<std::size_t>(s));
        throw LevelDataError(
            stageKey.Child("spawnRects").ToString(),
            "stage " + std::to_string(s) + " has no spawn rectangle: nothing could fall there");
    }

    const engine::JsonPath ballsKey = key.Child("ballsInGame");
    // Without this test an empty list would reach the weight sum below with 0 and be reported as a
    // matter of weights.
    if (level.ballsInGame.empty()) throw LevelDataError(ballsKey.ToString(), "the level drops no ball kinds");
    // kinds[i] is read as the kind of ballsInGame[i], so GetBallKindsUsedInLevel must keep the
    // order of that list and return no more entries than it has.
    const std::vector<PrefabName> kinds = record.GetBallKindsUsedInLevel();
    std::int64_t weights = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        weights += level.ballsInGame[i].dropChanceRelative;
        if (IsPlainBallColour(kinds[i])) continue;
        const engine::JsonPath entryKey = ballsKey.Element(i);
        throw LevelDataError(entryKey.Child("ballId").ToString(),
                             "\"" + level.ballsInGame[i].ballId + "\" is no plain coloured ball");
    }
    // Weights 0, 5 and 0 sum to 5 and pass, since one kind can be drawn. CheckLimits refuses
    // negative weights, so after it a sum of 0 does mean that each weight is 0.
    if (weights <= 0) {
        throw LevelDataError(ballsKey.ToString(), "every dropChanceRelative is 0: no ball would ever fall");
    }

    const engine::JsonPath goalsKey = key.Child("goal");
    for (std::size_t i = 0; i < level.goal.size(); ++i) {
        const std::string& id = level.goal[i].objectToCollectID;
        // PrefabName::Non is taken as the catalogue's answer for an unknown id. An empty goal list
        // passes.
        if (record.Catalogue().GetPrefabEnumIdByGoalStringId(id) != PrefabName::Non) continue;
        const engine::JsonPath goalKey = goalsKey.Element(i);
        throw LevelDataError(goalKey.Child("objectToCollectID").ToString(),
                             "\"" + id + "\" is no goal id of the object catalogue");
    }
}
