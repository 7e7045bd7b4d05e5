/*
 * Checks a small table from enum values to templates and a component that renames its object. The
 * table is filled by OnEnable, which keeps the first template given for a value; the renamer acts
 * when a copy of its object is created.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "level/PrefabHolder.h"
#include "level/SetToPrefabName.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

TEST(PrefabHolder, KeepsTheFirstTemplateOfAValueAndRefusesAnotherWithTwoErrors) {
    support::HeadlessHarness harness;
    engine::Scene& store = harness.Runtime().Templates();
    engine::GameObject& blue = store.CreateGameObject("Blue");
    engine::GameObject& red = store.CreateGameObject("Red");
    engine::GameObject& alsoBlue = store.CreateGameObject("BlueToo");
    PrefabHolder holder;
    // BallBlue is claimed three times: first by Blue, then by BlueToo, then by Blue again. Only
    // BlueToo is a conflict and logs two errors; the repeat of the same pair passes without an
    // error and without being added.
    holder._prefabArray = {{&blue, PrefabHolder::PrefabEnum::BallBlue},
                           {&red, PrefabHolder::PrefabEnum::BallRed},
                           {&alsoBlue, PrefabHolder::PrefabEnum::BallBlue},
                           {&blue, PrefabHolder::PrefabEnum::BallBlue}};
    support::LogCapture log;
    holder.OnEnable();
    EXPECT_TRUE(log.Contains("\t prefab holder update"));
    EXPECT_EQ(log.CountContaining("\t Added prefab  "), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("\t Can't be assigned enum BallBlue\t for prefab: BlueToo"));
    EXPECT_TRUE(log.Contains("\t This enum is allready used by prefab: Blue"));
    EXPECT_EQ(holder.GetPrefab(PrefabHolder::PrefabEnum::BallBlue), &blue);
    EXPECT_EQ(holder.GetPrefab("Red"), &red);
    // A name or value that isn't in the table gives null, not an exception.
    EXPECT_EQ(holder.GetPrefab("Green"), nullptr);
    EXPECT_EQ(holder.GetPrefab(PrefabHolder::PrefabEnum::BallPurple), nullptr);
}

TEST(SetToPrefabName, TakesItsDonorsNameWhenCreated) {
    support::HeadlessHarness harness;
    engine::GameObject& donor = harness.Runtime().Templates().CreateGameObject("BallRed");
    engine::GameObject& object = engine::CreateGameObject("Anything");
    auto& renamer = object.AddComponent<SetToPrefabName>();
    // Set on the original before copying, because the copy takes its name while it is being
    // created.
    renamer._prefabNameDonor = &donor;
    engine::GameObject& copy = engine::Instantiate(object);
    EXPECT_EQ(copy.Name(), "BallRed");
}
