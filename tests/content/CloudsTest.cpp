#include <string>

#include <gtest/gtest.h>

#include "GameRun.h"
#include "app/startup/DirectLevelLaunch.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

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
}

}  // namespace
