#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventsHolderCommon.h"
#include "engine/scene/GameObject.h"
#include "field/FieldObjectAbstract.h"
#include "level/EventsHolderLevel.h"
#include "level/FieldRun.h"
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
    };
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
        const auto& level = LevelStorage::Require().CurrentLevel();
        ASSERT_NE(level, nullptr);
        ASSERT_EQ(level->LevelNum(), row.level);
        const std::set<std::string> canAppear = GoalsThatCanAppear(run, *level);
        for (const std::string& goal : level->GoalObjectId()) {
            EXPECT_TRUE(canAppear.contains(goal)) << goal;
        }
    }
}
