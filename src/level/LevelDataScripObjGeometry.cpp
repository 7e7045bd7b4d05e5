// The geometry queries of a level record: stages, ground meshes, camera routes.
#include <string>

#include "level/LevelDataError.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelKey.h"
#include "level/LevelPoint.h"

namespace {

// The key is a function-local static: it is built on the first call and then shared, so the
// returned reference stays valid for the rest of the run.
const engine::JsonPath& StagesKey() {
    static const engine::JsonPath key = LevelKey().Child("stageData");
    return key;
}

// Corner order is fixed here: element 0 is the minimum and element 1 the maximum. The two key
// names do not affect the numbers; they tell the conversion which corner it is reading, so they
// must match the lists passed in.
LevelDataScripObj::PointPair Pair(const std::vector<float>& min, const std::vector<float>& max,
                                  const engine::JsonPath& where, std::string_view minKey,
                                  std::string_view maxKey) {
    return {LevelPoint::ToVector2(min, where.Child(minKey)), LevelPoint::ToVector2(max, where.Child(maxKey))};
}

}  // namespace

// Hands out a reference into the record, not a copy, so it must not be kept beyond the record. The
// key goes along with the index so that the lookup knows which list it is reading.
const LevelJsonData::StageData& LevelDataScripObj::Stage(int stageId) const {
    return LevelListEntry(Level().stageData, stageId, StagesKey());
}

int LevelDataScripObj::GetStageAmount() const {
    // Legacy records state their count as a number, while the others are counted by their stage
    // entries, and there the "stages" field is not consulted.
    return IsLegacyStaged() ? Level().stages : static_cast<int>(Level().stageData.size());
}

int LevelDataScripObj::GetFirstStage() const {
    return GetStageAmount();
}

// Fixed boxes, 17 wide and 30 high, stacked upwards with gaps of 10: y runs from -15 to 15, from
// 25 to 55 and from 65 to 95. Every id other than 1 and 2, so also 3 or -1, gets the box of stage
// 0.
LevelDataScripObj::PointPair LevelDataScripObj::GetStageSizePointsOld(int stageId) {
    switch (stageId) {
        case 1:
            return {engine::Vector2{-8.5f, 25.0f}, engine::Vector2{8.5f, 55.0f}};
        case 2:
            return {engine::Vector2{-8.5f, 65.0f}, engine::Vector2{8.5f, 95.0f}};
        default:
            return {engine::Vector2{-8.5f, -15.0f}, engine::Vector2{8.5f, 15.0f}};
    }
}

// Each strip lies in the gap below its own stage: 19.5 to 21.5 falls between the top of stage 0 at
// 15 and the bottom of stage 1 at 25, and 59 to 61 between 55 and 65. The strips reach 1.5 past
// the stage box on either side. Every other id has no trigger, which is told by nullopt.
std::optional<std::vector<LevelDataScripObj::PointPair>> LevelDataScripObj::GetStageTriggerPointsOld(
    int stageId) {
    switch (stageId) {
        case 1:
            return std::vector<PointPair>{{engine::Vector2{-10.0f, 19.5f}, engine::Vector2{10.0f, 21.5f}}};
        case 2:
            return std::vector<PointPair>{{engine::Vector2{-10.0f, 59.0f}, engine::Vector2{10.0f, 61.0f}}};
        default:
            return std::nullopt;
    }
}

std::vector<LevelDataScripObj::PointPair> LevelDataScripObj::GetStageSpawnRectPointsOld(int stageId) const {
    const engine::JsonPath listKey = LevelKey().Child("spawnRect");
    // The legacy list holds one rectangle per stage, so the stage id is itself the index. The
    // result is still a list, of exactly one pair, to match what staged records return.
    const auto& rect = LevelListEntry(Level().spawnRect, stageId, listKey);
    const engine::JsonPath where = listKey.Element(static_cast<std::size_t>(stageId));
    return {Pair(rect.positionMin, rect.positionMax, where, "positionMin", "positionMax")};
}

LevelDataScripObj::PointPair LevelDataScripObj::GetStageSizePoints(int stageId) const {
    // Legacy sizes come from the fixed table and never touch stageData.
    if (IsLegacyStaged()) return GetStageSizePointsOld(stageId);
    const auto& stage = Stage(stageId);
    return Pair(stage.stageMin, stage.stageMax, StagesKey().Element(static_cast<std::size_t>(stageId)),
                "stageMin", "stageMax");
}

engine::Vector2 LevelDataScripObj::GetStagePosition(int stageId) const {
    const PointPair size = GetStageSizePoints(stageId);
    // The centre is the midpoint of the two corners. Legacy stage 1 has (-8.5, 25) and (8.5, 55),
    // which gives (0, 40).
    return (size[0] + size[1]) * 0.5f;
}

// Element i is the centre of stage i, so the list is as long as GetStageAmount() and is empty when
// that is zero or less.
std::vector<engine::Vector2> LevelDataScripObj::GetStagesPositions() const {
    std::vector<engine::Vector2> positions;
    for (int i = 0; i < GetStageAmount(); ++i) positions.push_back(GetStagePosition(i));
    return positions;
}

std::vector<LevelDataScripObj::PointPair> LevelDataScripObj::GetStageSpawnRectPoints(int stageId) const {
    if (IsLegacyStaged()) return GetStageSpawnRectPointsOld(stageId);
    const auto& stage = Stage(stageId);
    const engine::JsonPath stageKey = StagesKey().Element(static_cast<std::size_t>(stageId));
    const engine::JsonPath rectsKey = stageKey.Child("spawnRects");
    std::vector<PointPair> rects;
    for (std::size_t i = 0; i < stage.spawnRects.size(); ++i) {
        const auto& rect = stage.spawnRects[i];
        // The index goes into the key as well, so a malformed corner is traced to its own
        // rectangle and not just to the stage.
        rects.push_back(
            Pair(rect.positionMin, rect.positionMax, rectsKey.Element(i), "positionMin", "positionMax"));
    }
    return rects;
}

std::optional<std::vector<LevelDataScripObj::PointPair>> LevelDataScripObj::GetStageTriggerPoints(
    int stageId) const {
    if (IsLegacyStaged()) return GetStageTriggerPointsOld(stageId);
    const auto& stage = Stage(stageId);
    const engine::JsonPath stageKey = StagesKey().Element(static_cast<std::size_t>(stageId));
    const engine::JsonPath triggersKey = stageKey.Child("triggers");
    std::vector<PointPair> triggers;
    for (std::size_t i = 0; i < stage.triggers.size(); ++i) {
        const auto& trigger = stage.triggers[i];
        triggers.push_back(
            Pair(trigger.triggerMin, trigger.triggerMax, triggersKey.Element(i), "triggerMin", "triggerMax"));
    }
    // A staged record without triggers yields an empty list, not nullopt; nullopt comes only from
    // the legacy table. Callers have to cope with both forms of "none".
    return triggers;
}

int LevelDataScripObj::GetNextStageFromTrigger(int stageId, int triggerId) const {
    // Legacy stages lead downwards one at a time, whatever the trigger: 2 goes to 1, 1 goes to 0,
    // and 0 or a negative id gives 0.
    if (IsLegacyStaged()) return stageId < 1 ? 0 : stageId - 1;
    const auto& stage = Stage(stageId);
    const engine::JsonPath stageKey = StagesKey().Element(static_cast<std::size_t>(stageId));
    return LevelListEntry(stage.triggers, triggerId, stageKey.Child("triggers")).nextStageId;
}

std::string LevelDataScripObj::GetStageBackgroundName(int stageId) const {
    // Legacy records have one background for all stages, named by its number: bgId 7 becomes "7".
    if (IsLegacyStaged()) return std::to_string(Level().bgId);
    return Stage(stageId).backgroundName;
}

engine::Vector2 LevelDataScripObj::GetStageBackgroundPosition(int stageId) const {
    if (IsLegacyStaged()) return {0.0f, 0.0f};
    const auto& stage = Stage(stageId);
    // The misspelt key is the one in the file format, so the path has to repeat it to point at the
    // real place in the text.
    return LevelPoint::ToVector2(
        stage.bacgroundPosition,
        StagesKey().Element(static_cast<std::size_t>(stageId)).Child("bacgroundPosition"));
}

engine::Vector2 LevelDataScripObj::GetStageBackgroundScale(int stageId) const {
    // The neutral scale is 1, not 0, so a legacy background keeps its own size.
    if (IsLegacyStaged()) return {1.0f, 1.0f};
    const auto& stage = Stage(stageId);
    return LevelPoint::ToVector2(
        stage.backgroundScale,
        StagesKey().Element(static_cast<std::size_t>(stageId)).Child("backgroundScale"));
}

float LevelDataScripObj::GetStageBackgroundRotation(int stageId) const {
    if (IsLegacyStaged()) return 0.0f;
    return Stage(stageId).backgroundRotation;
}

// The default applies to legacy records only. A staged record must give its own gravity: a missing
// key leaves an empty list, which is a malformed point and not a request for the default.
engine::Vector2 LevelDataScripObj::GetStageGravity(int stageId, engine::Vector2 gravityDefaultValue) const {
    if (IsLegacyStaged()) return gravityDefaultValue;
    const auto& stage = Stage(stageId);
    return LevelPoint::ToVector2(stage.gravity,
                                 StagesKey().Element(static_cast<std::size_t>(stageId)).Child("gravity"));
}

// A linear search over the stage centres. With the three legacy stages at y 0, 40 and 80, the
// point (0, 50) is 50, 10 and 30 away, so the answer is 1.
int LevelDataScripObj::NearestStage(engine::Vector2 position) const {
    const int count = GetStageAmount();
    // With one stage or none the answer is 0 without any geometry being read, so 0 does not prove
    // that a stage exists.
    if (count < 2) return 0;
    float best = engine::Vector2::Distance(position, GetStagePosition(0));
    int result = 0;
    for (int i = 1; i < count; ++i) {
        const float distance = engine::Vector2::Distance(position, GetStagePosition(i));
        // The strict comparison gives a tie to the lower id: (0, 20) is 20 away from both legacy
        // stage 0 and stage 1, and 0 is kept.
        if (distance < best) {
            best = distance;
            result = i;
        }
    }
    return result;
}

// A null result means that the record has no mesh list and keeps its single outline in
// levelSplineVrtex; the mesh queries below use it as their switch to defaults. In that case meshId
// is not looked at. A non-null pointer refers into the record and lives no longer than it.
const LevelJsonData::LevelMesh* LevelDataScripObj::Mesh(int meshId) const {
    if (Level().levelMeshes.empty()) return nullptr;
    return &LevelListEntry(Level().levelMeshes, meshId, LevelKey().Child("levelMeshes"));
}

const std::vector<LevelJsonData::LevelSplineVertex>& LevelDataScripObj::MeshVertices(int meshId) const {
    const auto* mesh = Mesh(meshId);
    return mesh == nullptr ? Level().levelSplineVrtex : mesh->vertices;
}

// The legacy outline counts as one mesh, even when its vertex list is empty, so a loop over the
// meshes runs at least once.
int LevelDataScripObj::GetMeshesAmount() const {
    return Level().levelMeshes.empty() ? 1 : static_cast<int>(Level().levelMeshes.size());
}

namespace {

// One value per vertex of a mesh; `read` gets the vertex and its key (inside "levelMeshes", or the legacy
// "levelSplineVrtex").
template <class Read>
auto MeshColumn(const std::vector<LevelJsonData::LevelSplineVertex>& vertices, bool legacy, int meshId,
                Read read) {
    const engine::JsonPath meshesKey = LevelKey().Child("levelMeshes");
    // The mesh key is built for legacy outlines too, although it is then unused. No lookup has
    // checked meshId on that path, so a negative id is replaced by 0 before the cast, which would
    // otherwise turn it into a huge index.
    const engine::JsonPath meshKey = meshesKey.Element(static_cast<std::size_t>(meshId < 0 ? 0 : meshId));
    const engine::JsonPath verticesKey =
        legacy ? LevelKey().Child("levelSplineVrtex") : meshKey.Child("vertices");
    // The call inside decltype is not evaluated: it only supplies the element type, so the empty
    // vertex is never really read.
    std::vector<decltype(read(LevelJsonData::LevelSplineVertex{}, verticesKey))> column;
    for (std::size_t k = 0; k < vertices.size(); ++k)
        column.push_back(read(vertices[k], verticesKey.Element(k)));
    return column;
}

}  // namespace

// The vertices and the legacy flag both follow from Mesh(), so the data and the key always
// describe the same list. The position, tangent and mode lists of one mesh have equal length and
// match by index.
std::vector<engine::Vector2> LevelDataScripObj::GetLevelMeshVertexPosition(int meshId) const {
    return MeshColumn(MeshVertices(meshId), Mesh(meshId) == nullptr, meshId,
                      [](const auto& vertex, const engine::JsonPath& where) {
                          return LevelPoint::ToVector2(vertex.position, where.Child("position"));
                      });
}

// Unlike the camera route, a mesh has no optional tangents: both are converted for each vertex,
// even where the mode is linear.
std::vector<engine::Vector2> LevelDataScripObj::GetLevelMeshTangentLeft(int meshId) const {
    return MeshColumn(MeshVertices(meshId), Mesh(meshId) == nullptr, meshId,
                      [](const auto& vertex, const engine::JsonPath& where) {
                          return LevelPoint::ToVector2(vertex.tangentLeft, where.Child("tangentLeft"));
                      });
}

std::vector<engine::Vector2> LevelDataScripObj::GetLevelMeshTangentRight(int meshId) const {
    return MeshColumn(MeshVertices(meshId), Mesh(meshId) == nullptr, meshId,
                      [](const auto& vertex, const engine::JsonPath& where) {
                          return LevelPoint::ToVector2(vertex.tangentRight, where.Child("tangentRight"));
                      });
}

std::vector<engine::TangentMode> LevelDataScripObj::GetLevelMeshVertexMode(int meshId) const {
    return MeshColumn(MeshVertices(meshId), Mesh(meshId) == nullptr, meshId,
                      [](const auto& vertex, const engine::JsonPath& where) {
                          // The range is checked before the cast, because the cast itself would
                          // accept 3 or -1 and pass on a value that names no mode.
                          if (vertex.mode < 0 || vertex.mode > 2) {
                              throw LevelDataError(where.Child("mode").ToString(),
                                                   "tangent mode " + std::to_string(vertex.mode) +
                                                       " is none of 0 (linear), 1 (continuous), 2 (broken)");
                          }
                          return static_cast<engine::TangentMode>(vertex.mode);
                      });
}

bool LevelDataScripObj::GetLevelMeshIsEnded(int meshId) const {
    const auto* mesh = Mesh(meshId);
    // A legacy outline is always reported as closed.
    return mesh != nullptr && mesh->isOpenEnded;
}

std::string LevelDataScripObj::GetLevelMeshSortingLayerName(int meshId) const {
    const auto* mesh = Mesh(meshId);
    // The default stands in for a missing mesh, not for a missing name: a mesh without the key
    // gives an empty string.
    return mesh == nullptr ? std::string(_baseSpriteShapeLayer) : mesh->sortingLayerName;
}

int LevelDataScripObj::GetLevelMeshOrderLayer(int meshId) const {
    const auto* mesh = Mesh(meshId);
    return mesh == nullptr ? _baseOrderInLayer : mesh->orderLayer;
}

float LevelDataScripObj::GetLevelMeshRotationZ(int meshId) const {
    const auto* mesh = Mesh(meshId);
    return mesh == nullptr ? 0.0f : mesh->rotationZ;
}

std::string LevelDataScripObj::GetLevelMeshName(int meshId) const {
    const auto* mesh = Mesh(meshId);
    return mesh == nullptr ? std::string(_defaultMeshName) : mesh->name;
}

// A route in the text wins over the computed one, even if it has a single vertex. The result is
// nullopt only when the text has no route and there are fewer than two stages to fly between.
std::optional<engine::Spline> LevelDataScripObj::GetCameraStartRout() const {
    if (!Level()._cameraStartRout.empty()) return GetCameraStartRoutByJSonData();
    return GetCameraStartRoutDefault();
}

engine::Spline LevelDataScripObj::GetCameraStartRoutByJSonData() const {
    const engine::JsonPath routeKey = LevelKey().Child("_cameraStartRout");
    engine::Spline route;
    const auto& vertices = Level()._cameraStartRout;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& vertex = vertices[i];
        const engine::JsonPath where = routeKey.Element(i);
        const int index = static_cast<int>(i);
        // The point goes in first, because the tangents and the mode are set by the index it gets
        // here.
        route.InsertPointAt(index, LevelPoint::ToVector3(vertex.position, where.Child("position")));
        // Tangents are optional on a route: one that is not given is not set, where converting an
        // empty list would report a malformed point.
        if (LevelPoint::IsGiven(vertex.tangentLeft)) {
            route.SetLeftTangent(index,
                                 LevelPoint::ToVector3(vertex.tangentLeft, where.Child("tangentLeft")));
        }
        if (LevelPoint::IsGiven(vertex.tangentRight)) {
            route.SetRightTangent(index,
                                  LevelPoint::ToVector3(vertex.tangentRight, where.Child("tangentRight")));
        }
        // The camera flies smoothly whatever the file says.
        route.SetTangentMode(index, engine::TangentMode::Continuous);
    }
    route.SetOpenEnded(true);
    return route;
}

// Builds a two-point route from the centre of stage 0 to the centre of the last stage; the stages
// in between add no points. For three legacy stages it runs from (0, 0) to (0, 80), with tangents
// of about (0, 26.67) and (0, -26.67).
std::optional<engine::Spline> LevelDataScripObj::GetCameraStartRoutDefault() const {
    const int count = GetStageAmount();
    // This guard also keeps front() and the index count - 1 below within the list.
    if (count < 2) return std::nullopt;
    const std::vector<engine::Vector2> centres = GetStagesPositions();
    const engine::Vector2 first = centres.front();
    const engine::Vector2 last = centres[static_cast<std::size_t>(count - 1)];
    engine::Spline route;
    route.InsertPointAt(0, first);
    route.SetTangentMode(0, engine::TangentMode::Continuous);
    // The tangents are taken from the two centres exactly so, as the route has always been flown.
    route.SetRightTangent(0, first + last / 3.0f);
    route.InsertPointAt(1, last);
    route.SetTangentMode(1, engine::TangentMode::Continuous);
    route.SetLeftTangent(1, -last / 3.0f);
    route.SetOpenEnded(true);
    return route;
}

float LevelDataScripObj::GetCameraStartMoveDuration() const {
    // Zero stands for an absent key, so a level cannot ask for a duration of zero: it gets the
    // default. Any other value, even a negative one, is used as it is.
    if (Level()._cameraStartMovingDuration != 0.0f) return Level()._cameraStartMovingDuration;
    return CameraDefaultsNow().startMoveDuration;
}

// Both stage ids are ignored, so every change of stage takes the same time.
float LevelDataScripObj::GetCameraInterstageAnimDuration(int /*stageIdFrom*/, int /*stageIdTo*/) const {
    return CameraDefaultsNow().interstageAnimDuration;
}
