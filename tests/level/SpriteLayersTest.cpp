/*
 * Checks the sprite lift that a power-up needs and the handing out of spawn places. The lift test
 * fills the registry by hand and then runs as one chain of lift, late arrival, layer restore and
 * tag reset, so each check depends on the state left by the step before it. The spawn place test
 * needs no field, only a harness and a container whose list it fills itself.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/FieldRun.h"
#include "level/ObjectSpritesController.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "level/SpawnPlacesContainer.h"

using level_test::FieldRun;
using P = PrefabName;

namespace {

// The order of the result matters: the test picks pictures by index and compares their sorting
// orders position by position.
std::vector<engine::SpriteRenderer*> Sprites(const engine::GameObject& object) {
    return object.GetComponentsInChildren<engine::SpriteRenderer>(true);
}

}  // namespace

TEST(SpriteLayers, APowerUpLiftsTheFieldIntoTheInterfaceLayerAndTheRestorePutsItBack) {
    FieldRun run;
    run.ReadyRegistry();
    PlayableObjectsHolder& registry = run.Registry();
    // Chained balls: three pictures each.
    std::vector<engine::GameObject*> balls{&registry.AddOnScene(P::BallChainRed),
                                           &registry.AddOnScene(P::BallChainBlue)};
    engine::GameObject& chest = registry.AddOnScene(P::Chest);
    engine::GameObject& penguin = registry.AddOnScene(P::PetPenguin);
    ASSERT_EQ(Sprites(*balls[0]).size(), 3u);
    // Read before the lift, so that the later comparison shows the chest and the penguin left in
    // the layer they started in.
    const std::string chestLayer = Sprites(chest)[0]->SortingLayerName();

    ObjectSpritesController& sprites = ObjectSpritesController::Require();
    sprites.SetSpritesForPowerUp();
    for (engine::GameObject* ball : balls) {
        std::vector<int> orders;
        for (auto* renderer : Sprites(*ball)) {
            EXPECT_EQ(renderer->SortingLayerName(), "UI");
            orders.push_back(renderer->SortingOrder());
        }
        // Three above the 0, 1, 2 that the restore gives, so the pictures keep their stacking
        // within a ball. Both balls get the same numbers; the count does not run on from one ball
        // to the next.
        EXPECT_EQ(orders, (std::vector<int>{3, 4, 5}));
    }
    EXPECT_EQ(Sprites(chest)[0]->SortingLayerName(), chestLayer);
    EXPECT_EQ(Sprites(penguin)[0]->SortingLayerName(), chestLayer);
    // Two balls, the chest and the penguin: the count takes in objects whose layer the lift left
    // alone.
    EXPECT_EQ(sprites.ObjectAmount(), 4);

    // Objects added later are not lifted: nothing subscribed the controller.
    engine::GameObject& late = registry.AddOnScene(P::BallRed);
    EXPECT_NE(Sprites(late)[0]->SortingLayerName(), "UI");

    // Blackened between lift and restore, so that the white found afterwards can only come from
    // the restore.
    Sprites(*balls[0])[1]->SetColor(engine::Color::Black());
    sprites.ResetSpritesLayer();
    for (engine::GameObject* ball : balls) {
        std::vector<int> orders;
        for (auto* renderer : Sprites(*ball)) {
            EXPECT_EQ(renderer->SortingLayerName(), "GameObjects");
            orders.push_back(renderer->SortingOrder());
        }
        EXPECT_EQ(orders, (std::vector<int>{0, 1, 2}));
    }
    EXPECT_EQ(Sprites(*balls[0])[1]->GetColor(), engine::Color::White());
    EXPECT_EQ(sprites.SpriteLayerName(), "UI") << "the target stays as the lift left it";

    balls[1]->SetTag("Tutorial");
    sprites.ResetSpritesTags();
    EXPECT_EQ(balls[1]->Tag(), "Untagged");
}

TEST(SpawnPlaces, HandsOutEveryPlaceOncePerCycle) {
    support::HeadlessHarness harness;
    engine::GameObject& object = engine::CreateGameObject("Places");
    auto& places = object.AddComponent<SpawnPlacesContainer>();
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& place = engine::CreateGameObject("Place", &object.GetTransform());
        // The x values 0 to 3 tell the places apart. Four draws must fill the set; a place drawn
        // twice would leave it with three values or fewer, and the second cycle shows that the
        // places become available again.
        place.GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        places._places.emplace_back(&place.GetTransform());
    }
    harness.RunFrames(1);
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::set<float> seen;
        for (int i = 0; i < 4; ++i) seen.insert(places.GetPositionOfRandomSpawnPlace().x);
        EXPECT_EQ(seen, (std::set<float>{0, 1, 2, 3}));
    }
    places._places.clear();
    EXPECT_THROW((void)places.GetPositionOfRandomSpawnPlace(), std::logic_error);
}
