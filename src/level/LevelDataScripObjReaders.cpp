// The per-kind readers of a level record: the things a level places, as plain lists for the builder.
#include <string>

#include "engine/runtime/Debug.h"
#include "level/CatalogueKeyNotFound.h"
#include "level/LevelDataError.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelKey.h"
#include "level/LevelPoint.h"
#include "level/PlayableObjectPrefabHolder.h"

namespace {

// One element per entry of `list`, made by `read` from the entry and its key.
template <class T, class Read>
auto Column(const std::vector<T>& list, std::string_view listName, Read read) {
    // One key is built for the list and extended by the index for each entry, so an error can name
    // the exact element.
    const engine::JsonPath listKey = LevelKey().Child(listName);
    // Inside decltype nothing is evaluated, so front() is harmless on an empty list; the
    // expression only yields the element type.
    std::vector<decltype(read(list.front(), listKey))> column;
    column.reserve(list.size());
    // No entry is skipped or reordered. Lists made from the same source therefore match by index,
    // such as the positions, kinds and body types of the balls.
    for (std::size_t i = 0; i < list.size(); ++i) column.push_back(read(list[i], listKey.Element(i)));
    return column;
}

// These points are objects with named coordinates, so there is no length to check: a coordinate
// missing from the text is already 0.
std::vector<engine::Vector3> ToVectors(const std::vector<LevelJsonData::Vector3Points>& points) {
    std::vector<engine::Vector3> vectors;
    vectors.reserve(points.size());
    for (const auto& point : points) vectors.emplace_back(point.x, point.y, point.z);
    return vectors;
}

}  // namespace

std::vector<engine::Vector2> LevelDataScripObj::GetBallOnScenePosition() const {
    return Column(Level().ballOnScene, "ballOnScene", [](const auto& ball, const engine::JsonPath& where) {
        return LevelPoint::ToVector2(ball.position, where.Child("position"));
    });
}

// A ball id takes two steps: it is first normalised to a template name, and that name is then
// resolved to a kind.
std::vector<PrefabName> LevelDataScripObj::GetBallOnSceneId() const {
    return Column(Level().ballOnScene, "ballOnScene",
                  [this](const auto& ball, const engine::JsonPath& where) {
                      const engine::JsonPath idKey = where.Child("ballId");
                      std::string templateName;
                      // Only the normalising step is inside the try block. Its catalogue error
                      // does not know the place in the text, so it is rethrown as a level error
                      // with the path of ballId. Errors from KindByName pass through unchanged,
                      // since that call already receives the key.
                      try {
                          templateName = GetNormalizedObjectId(ball.ballId);
                      } catch (const CatalogueKeyNotFound& error) {
                          throw LevelDataError(idKey.ToString(), error.what());
                      }
                      return KindByName(templateName, idKey);
                  });
}

std::vector<RigidbodyType2D> LevelDataScripObj::GetBallOnSceneRigidBodyTypes() const {
    return Column(Level().ballOnScene, "ballOnScene", [](const auto& ball, const engine::JsonPath&) {
        // The key is not used here, so a problem with this text could not be traced to its entry.
        return RigidbodyType2DFromText(ball.rigidBodyType);
    });
}

std::vector<engine::Vector2> LevelDataScripObj::GetObjectsOnScenePosition() const {
    return Column(Level().objectsOnScene, "objectsOnScene",
                  [](const auto& object, const engine::JsonPath& where) {
                      return LevelPoint::ToVector2(object.position, where.Child("position"));
                  });
}

std::vector<PrefabName> LevelDataScripObj::GetObjectsOnSceneId() const {
    return Column(Level().objectsOnScene, "objectsOnScene",
                  [this](const auto& object, const engine::JsonPath& where) {
                      // Object ids are resolved directly, without the normalising step that ball
                      // ids go through.
                      return KindByName(object.objectId, where.Child("objectId"));
                  });
}

std::vector<RigidbodyType2D> LevelDataScripObj::GetObjectsOnSceneRigidBodyTypes() const {
    return Column(Level().objectsOnScene, "objectsOnScene", [](const auto& object, const engine::JsonPath&) {
        return RigidbodyType2DFromText(object.rigidBodyType);
    });
}

// The one filter behind all the decorative lists. Each of those queries runs it again on the same
// record, so they drop the same entries and stay matched by index. The pointers in the result
// refer to the record's own entries, so the list must not outlive them.
std::vector<LevelDataScripObj::Decoration> LevelDataScripObj::Decorations() const {
    std::vector<Decoration> usable;
    for (const auto& entry : Level().groundObjects) {
        // A decoration with a short position or scale is left out silently, whereas balls and
        // objects have their points converted with an error path. An entry without a scale key is
        // therefore dropped as well.
        if (entry.position.size() < 2 || entry.scale.size() < 2) continue;
        // A name unknown to the catalogue also drops the entry without an error.
        if (const auto kind = Catalogue().TryGetPrefabEnumIdByString(entry.objectName)) {
            usable.push_back({&entry, *kind});
        }
    }
    return usable;
}

namespace {

// Works on the filtered list, so it needs no keys: whatever could be malformed has already been
// dropped.
template <class D, class Read>
auto DecorationColumn(const std::vector<D>& decorations, Read read) {
    std::vector<decltype(read(decorations.front()))> column;
    column.reserve(decorations.size());
    for (const auto& decoration : decorations) column.push_back(read(decoration));
    return column;
}

}  // namespace

std::vector<engine::Vector2> LevelDataScripObj::GetDecorativeObjectsOnScenePosition() const {
    return DecorationColumn(Decorations(), [](const Decoration& d) {
        // Indexing without a length check relies on Decorations() having removed lists with fewer
        // than two numbers.
        return engine::Vector2{d.entry->position[0], d.entry->position[1]};
    });
}

std::vector<engine::Vector2> LevelDataScripObj::GetDecorativeObjectsOnSceneScale() const {
    return DecorationColumn(Decorations(), [](const Decoration& d) {
        return engine::Vector2{d.entry->scale[0], d.entry->scale[1]};
    });
}

std::vector<engine::Vector3> LevelDataScripObj::GetDecorativeObjectsOnSceneRotation() const {
    return DecorationColumn(Decorations(), [](const Decoration& d) {
        // The text holds only a turn about the z axis, so x and y are always 0.
        return engine::Vector3{0.0f, 0.0f, d.entry->rotationZ};
    });
}

std::vector<int> LevelDataScripObj::GetDecorativeSortingOrder() const {
    return DecorationColumn(Decorations(), [](const Decoration& d) { return d.entry->sortingOrderId; });
}

std::vector<PrefabName> LevelDataScripObj::GetDecorativeOnSceneId() const {
    return DecorationColumn(Decorations(), [](const Decoration& d) { return d.kind; });
}

std::vector<bool> LevelDataScripObj::GetDecorativeObjectOnSceneColliderActivity() const {
    return DecorationColumn(Decorations(), [](const Decoration& d) { return d.entry->collider; });
}

int LevelDataScripObj::DropdownCheckerBuoyAmount() const {
    // A missing list is logged and counts as no checkers, so a loop over the amount never starts.
    if (!_checkerDataArray) {
        engine::Debug::Log("\t DropdownCheckerBuoyAmount checker array is NULL ");
        return 0;
    }
    return static_cast<int>(_checkerDataArray->size());
}

namespace {

// Where checker c of the record's list sits in the text: the single checker comes first when it is used.
engine::JsonPath CheckerKey(const engine::JsonPath& singleKey, const engine::JsonPath& arrayKey,
                            bool singleUsed, int checkerId) {
    if (singleUsed && checkerId == 0) return singleKey;
    return arrayKey.Element(static_cast<std::size_t>(checkerId - (singleUsed ? 1 : 0)));
}

}  // namespace

std::array<engine::Vector3, 2> LevelDataScripObj::GetCheckerPoints(int checkerId) const {
    // Without a list the result is a pair of default points, which a caller cannot tell from real
    // ones; DropdownCheckerBuoyAmount() tells the cases apart.
    if (!_checkerDataArray) return {};
    const auto& checker =
        LevelListEntry(*_checkerDataArray, checkerId, LevelKey().Child("_checkerOnSceneArray"));
    const engine::JsonPath singleKey = LevelKey().Child("checkerOnScene");
    const engine::JsonPath arrayKey = LevelKey().Child("_checkerOnSceneArray");
    // Nothing records directly whether the single checker was added; it shows in the combined list
    // being longer than the array in the text, such as 3 against 2.
    const bool singleUsed = _checkerDataArray->size() > Level()._checkerOnSceneArray.size();
    const engine::JsonPath where = CheckerKey(singleKey, arrayKey, singleUsed, checkerId);
    return {LevelPoint::ToVector3(checker.positionBuoy1, where.Child("positionBuoy1")),
            LevelPoint::ToVector3(checker.positionBuoy2, where.Child("positionBuoy2"))};
}

std::optional<std::vector<engine::Vector3>> LevelDataScripObj::GetDropdownCheckerBuoyRopePoints(
    int checkerId) const {
    if (!_checkerDataArray) return std::nullopt;
    const auto& checker =
        LevelListEntry(*_checkerDataArray, checkerId, LevelKey().Child("_checkerOnSceneArray"));
    // A checker without rope points gives nullopt too, so a list that is returned has at least one
    // point.
    if (checker.ropePoints.empty()) return std::nullopt;
    return ToVectors(checker.ropePoints);
}

// Equals the length of GetAnchorsHawserParameters(), which makes one element for each lock.
int LevelDataScripObj::GetAnchorsAmount() const {
    return static_cast<int>(Level().locksInGame.size());
}

std::vector<AnchorParametersContainer> LevelDataScripObj::GetAnchorsHawserParameters() const {
    return Column(Level().locksInGame, "locksInGame",
                  [this](const auto& lock, const engine::JsonPath& where) {
                      AnchorParametersContainer parameters;
                      // The lock colour is looked up as a goal id, so it has to be a name that the
                      // catalogue knows among the goals.
                      parameters.SetTargetObjectId(Catalogue().GetPrefabEnumIdByGoalStringId(lock.lockColor));
                      parameters.SetTargetObjectAmount(lock.amount);
                      parameters.SetAnchorPosition(
                          LevelPoint::ToVector2(lock.positionAnchor, where.Child("positionAnchor")));
                      parameters.SetAnchorRotation(lock.rotationZAnchor);
                      // The wheel sits at the lock's positionBase; positionAnchor belongs to the
                      // anchor. Both are required points.
                      parameters.SetWheelPosition(
                          LevelPoint::ToVector2(lock.positionBase, where.Child("positionBase")));
                      // The rope is given by its points alone: segmentAmount and ropeType are not
                      // consulted, and the list may be empty.
                      parameters.SetRopePoints(ToVectors(lock.ropeSegments));
                      return parameters;
                  });
}

int LevelDataScripObj::GetFanAmount() const {
    return static_cast<int>(Level().fan.size());
}

std::vector<LevelDataScripObj::FanPlacement> LevelDataScripObj::GetFans() const {
    return Column(Level().fan, "fan", [](const auto& fan, const engine::JsonPath& where) {
        // The values are matched by position, with the type before the direction, while the record
        // declares them the other way round. Both are strings there, so a swap would be easy to
        // miss.
        return FanPlacement{LevelPoint::ToVector2(fan.position, where.Child("position")), fan.fanType,
                            fan.direction, fan.speed};
    });
}

std::vector<LevelDataScripObj::CoralPlacement> LevelDataScripObj::GetCorals() const {
    return Column(Level().coral, "coral", [](const auto& coral, const engine::JsonPath& where) {
        return CoralPlacement{LevelPoint::ToVector2(coral.position, where.Child("position")), coral.type};
    });
}

int LevelDataScripObj::GetPetLifebuoyAmount() const {
    return static_cast<int>(Level().petLifebuysOnScene.size());
}

// Returns a copy of the list. The amounts come from a separate list, and no lengths are compared
// here, so a caller that pairs the two by index must not assume that they are equally long.
std::vector<std::string> LevelDataScripObj::GetPetLifebuoyLockId(int petLifebuoyId) const {
    return LevelListEntry(Level().petLifebuysOnScene, petLifebuoyId, LevelKey().Child("petLifebuysOnScene"))
        .locksId;
}

std::vector<int> LevelDataScripObj::GetPetLifebuoyLocksAmountToCollect(int petLifebuoyId) const {
    return LevelListEntry(Level().petLifebuysOnScene, petLifebuoyId, LevelKey().Child("petLifebuysOnScene"))
        .amountToCollect;
}
