/*
 * Plays a real level in which a mine goes off beside one chosen object, and checks what the blast
 * does to that object. Begin rewrites the shipped level into a temporary folder, starts the game
 * on it and finds the object; TapTheMine then sets off the blast through the input system. The
 * tests read the outcome from the player data, the recorded events and the object itself, so Begin
 * has to come first.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "HeardEvents.h"
#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "field/IBooster.h"
#include "field/IFieldObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectContainer.h"
#include "level/PlayableObjectsHolder.h"
#include "level/PoolManagerDataContainer.h"
#include "support/TempDir.h"

namespace {

using contenttest::GameRun;

constexpr int Level = 10;

// Level 10 with a mine placed beside one object at the top of its pile, and goals of the test's choosing;
// a returning player at that level. The mine is tapped where it shows on the screen.
class BlastBeside : public testing::Test {
protected:
    void Begin(const std::string& kind, const engine::JsonDocument& goals) {
        engine::JsonDocument level = GameRun::ShippedLevel(Level);
        engine::JsonDocument& data = level["gameLevel"];
        data["goal"] = goals;
        // The shipped lists are emptied, so the level's text places nothing on the scene but the
        // two objects added below.
        data["objectsInGame"] = engine::JsonDocument::array();
        data["objectsOnScene"] = engine::JsonDocument::array();
        const auto place = [&](const std::string& id, float x) {
            data["objectsOnScene"].push_back({{"position", {x, Top}},
                                              {"objectId", id},
                                              {"rigidBodyType", "Dynamic"},
                                              {"physicsInfluemce", true}});
        };
        // Both stand at the same height and 1.4 units apart, close enough for the blast to reach
        // the object.
        place(kind, -3.6f);
        place("BoosterMine", -2.2f);
        engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
        options.resourcesDir = GameRun::ShippedDataWithLevel(resources.Path(), Level, level);
        run.emplace(contenttest::ReturningPlayer(Level), options);
        // Listening starts before the game does, so a level that ended too early would show up in
        // the names as well.
        heard.Listen(EventsHolderCommon::OnLevelFinished, "LevelFinished");
        DirectLevelLaunch::Request(Level);
        run->Start();
        run->RunSeconds(5.0);
        // The page for new objects may or may not open at this level, so it is closed only if it
        // is there, with another second to let it go.
        if (GameRun::TapOkOnNewObjectsPage()) run->RunSeconds(1.0);
        object = First([&](const PoolManagerDataContainer& entry) {
            return PrefabNameToString(entry.ObjectId()) == kind;
        });
        ASSERT_NE(object, nullptr) << kind << " is not on the field";
    }

    // Returns the first match in the registry's order, or null. Entries that are not active on the
    // scene are passed over before the match is asked.
    template <class Match>
    static engine::GameObject* First(Match match) {
        for (const auto& entry : ObjectsStorage::RequireRegistry().ActiveObjects()) {
            if (entry->IsActiveOnScene() && match(entry->DataContainer())) return entry->PlayableGameObject();
        }
        return nullptr;
    }

    void TapTheMine() {
        engine::GameObject* mine = First([](const PoolManagerDataContainer& entry) {
            // Ordinary objects have no booster, so the null check must come before the type is
            // read.
            return entry.IBooster() != nullptr &&
                   entry.IBooster()->GetBoosterType() == IBooster::BoosterTypes::Mine;
        });
        ASSERT_NE(mine, nullptr) << "the mine is not on the field";
        // The mine is a dynamic body and may have moved since it was placed, so its present
        // position is turned into screen pixels, which is what a tap takes.
        const engine::Vector3 screen =
            engine::Camera::Main()->WorldToScreenPoint(mine->GetTransform().Position());
        const int moves = AccessorPlayerData::MovesRemain();
        engine::InputSystem::Require().ScriptTap({screen.x, screen.y});
        run->RunSeconds(3.0);
        // A tap that missed would spend no move, and the checks after it would then say nothing
        // about the blast.
        ASSERT_EQ(AccessorPlayerData::MovesRemain(), moves - 1) << "the mine was not tapped";
    }

    static constexpr float Top = 33.4f;
    // Declared before the run, so the folder is removed only after the game that uses it has been
    // destroyed.
    support::TempDir resources;
    // Optional because the game can be built only once Begin has written the level and set the
    // options.
    std::optional<GameRun> run;
    contenttest::HeardEvents heard;
    engine::GameObject* object = nullptr;
};

TEST_F(BlastBeside, ABlastBottleCountsForTheBottleGoalAndWinsTheLevel) {
    Begin("BottleBlue", {{{"objectToCollectID", "bottle"}, {"amountToCollect", 1}}});
    TapTheMine();
    EXPECT_EQ(AccessorPlayerData::GetAmountToCollect("bottle"), 0);
    // The 1 after the name stands for a win, and the single entry shows that the level finished
    // once.
    EXPECT_EQ(heard.names, std::vector<std::string>{"LevelFinished 1"});
    EXPECT_EQ(AccessorPlayerData::MaxAvailableLevel(), Level + 1);
}

// The penguin's hit does nothing: a ray that claimed it would leave it claimed, and a claimed penguin is
// never collected by the drop-down checker.
TEST_F(BlastBeside, APenguinInTheBlastStaysFreeForTheChecker) {
    Begin("PetPenguin", {{{"objectToCollectID", "penguin"}, {"amountToCollect", 1}}});
    TapTheMine();
    // The registry is asked for the same object that Begin found, so the check reads that
    // penguin's own state after the blast.
    const IFieldObject* penguin =
        ObjectsStorage::RequireRegistry()
            .GetPoolManagerDataContainerOfTypeByGameObject(typeid(IFieldObject), *object)
            .IFieldObject();
    EXPECT_FALSE(penguin->IsInUse());
}

}  // namespace
