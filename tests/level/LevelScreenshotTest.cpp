#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "level/FieldRun.h"
#include "level/LevelBuilder.h"
#include "level/LevelDataScripObj.h"
#include "level/LevelStorage.h"

namespace {

// Where the test leaves its picture, beside the test's working folder.
std::filesystem::path OutputFolder() {
    const std::filesystem::path folder = std::filesystem::current_path() / "test-output" / "level";
    std::filesystem::create_directories(folder);
    return folder;
}

// The share of pixels (every other one) within `tolerance` of the colour in each channel.
float ShareNear(const engine::Texture& frame, engine::Color color, float tolerance = 0.1f) {
    int near = 0, all = 0;
    for (int y = 0; y < frame.Height(); y += 2) {
        for (int x = 0; x < frame.Width(); x += 2) {
            const engine::Color pixel = frame.GetPixel(x, y);
            ++all;
            if (std::fabs(pixel.r - color.r) < tolerance && std::fabs(pixel.g - color.g) < tolerance &&
                std::fabs(pixel.b - color.b) < tolerance)
                ++near;
        }
    }
    return static_cast<float>(near) / static_cast<float>(all);
}

// Frames the camera on every stage of the level at once.
void ShowWholeLevel(const LevelDataScripObj& level) {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (int stage = 0; stage < level.GetStageAmount(); ++stage) {
        const auto size = level.GetStageSizePoints(stage);
        left = std::min(left, size[0].x);
        bottom = std::min(bottom, size[0].y);
        right = std::max(right, size[1].x);
        top = std::max(top, size[1].y);
    }
    engine::Camera& camera = *engine::Camera::Main();
    camera.GetTransform().SetPosition({(left + right) / 2, (bottom + top) / 2, -10.0f});
    camera.SetOrthographicSize(std::max((top - bottom) / 2, (right - left) / 2 / camera.Aspect()) * 1.02f);
}

}  // namespace

TEST(LevelScreenshot, AShippedMultiStageLevelStandsWithItsGroundStagesAndPresetObjects) {
    level_test::FieldRun run;
    run.Launch(1);
    const LevelDataScripObj& level = *LevelStorage::Require().CurrentLevel();
    ASSERT_GE(level.GetStageAmount(), 3);
    ASSERT_EQ(static_cast<int>(run.Builder().StageStructures().size()), level.GetStageAmount());
    // The balls settle first; drawing starts with the picture.
    run.Harness().RunSeconds(3.0);
    engine::Screen::SetResolution(640, 3600, false);
    auto& render = run.Harness().Runtime().GetOrAddSystem<engine::RenderSystem>();
    render.SetBackend(std::make_unique<engine::OffscreenBackend>());
    ShowWholeLevel(level);
    run.Harness().RunFrames(1);
    const std::filesystem::path shot = OutputFolder() / "Level 1.png";
    ASSERT_TRUE(render.SaveScreenshot(shot));
    const auto frame = engine::Texture::Load(shot.string());
    ASSERT_EQ(frame->Width(), 640);
    ASSERT_EQ(frame->Height(), 3600);
    // The ground's rock and sandy rim, the balls in their colours, the stages' water and, between the stages,
    // the camera's own background.
    EXPECT_GT(ShareNear(*frame, {0.93f, 0.8f, 0.52f, 1.0f}), 0.02f);
    EXPECT_GT(ShareNear(*frame, {0.2f, 0.17f, 0.17f, 1.0f}), 0.03f);
    for (const engine::Color ball :
         {engine::Color{0.92f, 0.2f, 0.25f, 1.0f}, engine::Color{0.3f, 0.8f, 0.3f, 1.0f},
          engine::Color{0.18f, 0.5f, 0.96f, 1.0f}, engine::Color{1.0f, 0.6f, 0.12f, 1.0f}})
        EXPECT_GT(ShareNear(*frame, ball, 0.15f), 0.0005f);
    EXPECT_GT(ShareNear(*frame, {0.1f, 0.38f, 0.6f, 1.0f}), 0.15f);
    EXPECT_GT(ShareNear(*frame, {0.02f, 0.1f, 0.2f, 1.0f}, 0.02f), 0.05f);
    // The preset chest stands where the level puts it: its wooden lid shows above its clasp.
    const engine::GameObject& chest = *engine::FindGameObject("Chest(Clone)-0");
    const engine::Vector3 lid = engine::Camera::Main()->WorldToScreenPoint(
        chest.GetTransform().Position() + engine::Vector3{0.3f, 0.25f, 0.0f});
    const engine::Color wood =
        frame->GetPixel(static_cast<int>(lid.x), frame->Height() - 1 - static_cast<int>(lid.y));
    EXPECT_NEAR(wood.r, 0.55f, 0.1f);
    EXPECT_NEAR(wood.g, 0.34f, 0.1f);
    EXPECT_NEAR(wood.b, 0.18f, 0.1f);

    // The stage where play ends, at the game's own framing, for the detail.
    engine::Screen::SetResolution(1080, 1920, false);
    const auto size = level.GetStageSizePoints(0);
    engine::Camera::Main()->GetTransform().SetPosition({0.0f, (size[0].y + size[1].y) / 2, -10.0f});
    engine::Camera::Main()->SetOrthographicSize(16.0f);
    run.Harness().RunFrames(1);
    ASSERT_TRUE(render.SaveScreenshot(OutputFolder() / "Level 1 stage 0.png"));
}
