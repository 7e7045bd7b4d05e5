#include <map>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderCommon.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "field/FieldObjectAbstract.h"
#include "field/anchors/Anchor.h"
#include "field/dropdown/DropDownChecker.h"
#include "field/treasure/Coral.h"
#include "field/treasure/FanRotator.h"
#include "level/EventsHolderLevel.h"
#include "level/FieldRun.h"
#include "level/GroundObject.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "level/PlayableObjectsHolder.h"
#include "support/LogCapture.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// The goal ids of every kind that can turn up while the level is played: the objects standing once it is
// built, the states they leave when they break (a pearl shell leaves its pearl), the balls it draws and the
// objects it keeps spawning.
std::set<std::string> GoalsThatCanAppear(const FieldRun& run, const LevelDataScripObj& level) {
    const auto catalogue = ObjectsStorage::RequireCatalogue();
    std::set<P> kinds;
    for (const auto& container : run.Registry().ActiveObjects()) {
        if (!container->IsActiveOnScene()) continue;
        kinds.insert(container->DataContainer().ObjectId());
        if (const auto* fieldObject = container->PlayableGameObject()->GetComponent<FieldObjectAbstract>())
            kinds.insert(fieldObject->_nextState);
    }
    const auto balls = level.GetBallKindsUsedInLevel();
    for (std::size_t i = 0; i < balls.size(); ++i) {
        if (level.BallSpawnChanceRelative().at(i) > 0) kinds.insert(balls[i]);
    }
    for (std::size_t i = 0; i < level.ObjectIdUsedInLevelEnum().size(); ++i) {
        if (level.ObjectAllowedAmountOnScene().at(i) > 0) kinds.insert(level.ObjectIdUsedInLevelEnum()[i]);
    }
    std::set<std::string> goals;
    for (P kind : kinds) {
        if (kind == P::Non) continue;
        if (const auto* ids = catalogue->GetStringGoalIdArray(kind)) goals.insert(ids->begin(), ids->end());
    }
    return goals;
}

// The class of thing an object on the field is: its field object's type, or its anchor, checker or ground
// decoration component; none for anything else.
std::optional<std::type_index> ClassOf(const engine::GameObject& object) {
    if (const auto* fieldObject = object.GetComponent<FieldObjectAbstract>()) return typeid(*fieldObject);
    if (object.GetComponent<Anchor>() != nullptr) return typeid(Anchor);
    if (object.GetComponent<DropDownChecker>() != nullptr) return typeid(DropDownChecker);
    if (object.GetComponent<GroundObject>() != nullptr) return typeid(GroundObject);
    return std::nullopt;
}

// Kinds that no level places: play makes them (boosters from groups, projectiles and goal icons from
// power-ups and collected goals, a pearl from a broken shell, a treasure piece from an opened chest).
bool MadeByPlay(P kind) {
    const std::string name = PrefabNameToString(kind);
    return name.starts_with("BoosterRow") || name.starts_with("BoosterCross") || name.starts_with("Rocket") ||
           name.starts_with("GoalIcon") || kind == P::Bullet || kind == P::Pearl || kind == P::Comb ||
           kind == P::Crown || kind == P::Goblet;
}

}  // namespace

// Every shipped level built as the game builds it: no load failure, no error logged, the objects it is meant
// to show standing on the field, and goals only of kinds that can turn up in it.
TEST(ShippedLevels, EveryLevelBuildsAndAsksOnlyForWhatCanAppearInIt) {
    const struct {
        int level;
        std::vector<P> shows;
    } table[] = {
        {1, {P::Chest}},
        {2, {}},
        {3, {}},
        {4, {}},
        {5, {P::BarrelRed, P::BarrelBlue, P::Stone3, P::BoosterMine2}},
        {6, {P::Wood3, P::Starfish}},
        {7, {P::IceBallRed3, P::IceBallGreen2, P::SnailShell}},
        {8, {P::PearlShell3, P::Treasure3Crown}},
        {9, {P::Flower, P::Flower2, P::FuguBlue, P::FuguRed}},
        {10, {P::BarrelRed, P::Starfish, P::PetPenguin, P::DropDownChecker}},
        {11, {P::BallChainBlue, P::BallChainGreen}},
        {12, {P::BottleOrange, P::BottleBlue}},
        {13, {P::AnchorHawser}},
        {14, {P::PetBuoy}},
        {15, {P::OctopusSpinner, P::Tigress}},
        {16, {}},
        {17, {}},
        {18, {P::BottleRed, P::BallChainRed}},
        {19, {P::AnchorHawser}},
        {20, {P::PetBuoy, P::OctopusSpinner, P::Tigress}},
    };
    // What the shipped levels stand on the field, as classes and for which kinds.
    std::map<std::type_index, std::string> shown;
    int fans = 0;
    int corals = 0;
    for (const auto& row : table) {
        SCOPED_TRACE("Level " + std::to_string(row.level));
        FieldRun run;
        support::LogCapture log;
        int failed = 0;
        int built = 0;
        Delegate<void(int)> onFailed([&](int) { ++failed; });
        Delegate<void()> onBuilt([&] { ++built; });
        EventsHolderLevel::OnLevelLoadFailed.Subscribe(onFailed);
        EventsHolderCommon::OnLevelBuilded.Subscribe(onBuilt);
        run.Launch(row.level);
        EventsHolderLevel::OnLevelLoadFailed.UnsubscribeAll(onFailed);
        EventsHolderCommon::OnLevelBuilded.UnsubscribeAll(onBuilt);

        EXPECT_EQ(failed, 0);
        EXPECT_EQ(built, 1);
        for (const auto& entry : log.Entries()) {
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
        }
        for (P kind : row.shows) {
            EXPECT_FALSE(run.OnFieldOfKind(kind).empty()) << PrefabNameToString(kind);
        }
        for (const engine::GameObject* object : run.OnField())
            if (const auto type = ClassOf(*object)) shown.emplace(*type, object->Name());
        fans += static_cast<int>(engine::FindObjectsOfType<FanRotator>().size());
        corals += static_cast<int>(engine::FindObjectsOfType<Coral>().size());
        const auto& level = LevelStorage::Require().CurrentLevel();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->LevelNum(), row.level);
        const std::set<std::string> canAppear = GoalsThatCanAppear(run, *level);
        for (const std::string& goal : level->GoalObjectId()) {
            EXPECT_TRUE(canAppear.contains(goal)) << goal;
        }
    }

    // Every class of thing the catalogue builds for the field stands in some shipped level, and so do the
    // fans and corals of the levels' own lists.
    const FieldRun run;
    const auto catalogue = ObjectsStorage::RequireCatalogue();
    for (const auto& entry : catalogue->Entries()) {
        const engine::GameObject* original = entry.PrefabGameScene();
        if (original == nullptr || MadeByPlay(entry.PlayableId())) continue;
        const auto type = ClassOf(*original);
        if (!type) continue;
        EXPECT_TRUE(shown.contains(*type))
            << "no shipped level stands a " << PrefabNameToString(entry.PlayableId())
            << " or anything of its class on the field";
    }
    EXPECT_GT(fans, 0) << "no shipped level has a fan";
    EXPECT_GT(corals, 0) << "no shipped level has a coral";
}
