#include <string>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/startup/DirectLevelLaunch.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "play/scenery/GameSceneCloudSpawner.h"

namespace {

using contenttest::GameRun;

// Level 5 has several stages, so the camera rig that carries the sky stands away from the origin while the
// clouds fly their flights one after another.
TEST(Clouds, StayInTheSkyOfAMultiStageLevelForAMinute) {
    GameRun run(contenttest::ReturningPlayer(5));
    DirectLevelLaunch::Request(5);
    run.Start();
    run.RunSeconds(60.0);
    const engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetTransform().Position().y, 0.0f) << "the rig never left the origin";
    int inView = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::GameObject& cloud = GameRun::Object("Cloud" + std::to_string(i));
        const engine::Vector3 at = camera->WorldToViewportPoint(cloud.GetTransform().Position());
        EXPECT_GT(at.y, 0.0f);
        EXPECT_LT(at.y, 1.0f);
        if (at.x > 0.0f && at.x < 1.0f) ++inView;
    }
    EXPECT_GT(inView, 0);

    // The still bank of haze hangs in the view too, each puff dressed by its spawner.
    const engine::GameObject& bank = GameRun::Object("Cloud Bank");
    ASSERT_TRUE(bank.ActiveInHierarchy());
    const auto* spawner = bank.GetComponent<GameSceneCloudSpawner>();
    ASSERT_NE(spawner, nullptr);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const engine::GameObject& puff = GameRun::Child(bank, "Puff" + std::to_string(i));
        const engine::Vector3 at = camera->WorldToViewportPoint(puff.GetTransform().Position());
        EXPECT_TRUE(at.x > 0.0f && at.x < 1.0f && at.y > 0.0f && at.y < 1.0f) << at.x << ", " << at.y;
        const float s = puff.GetTransform().LocalScale().x;
        EXPECT_TRUE(s >= spawner->sizeX && s <= spawner->sizeY) << s;
        EXPECT_NE(puff.GetComponent<engine::SpriteRenderer>()->GetSprite(),
                  spawner->_cloudSpriteArray.back());
    }
}

}  // namespace
