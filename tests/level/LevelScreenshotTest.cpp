#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Screen.h"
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

    // The stage where play ends, at the game's own framing, for the detail.
    engine::Screen::SetResolution(1080, 1920, false);
    const auto size = level.GetStageSizePoints(0);
    engine::Camera::Main()->GetTransform().SetPosition({0.0f, (size[0].y + size[1].y) / 2, -10.0f});
    engine::Camera::Main()->SetOrthographicSize(16.0f);
    run.Harness().RunFrames(1);
    ASSERT_TRUE(render.SaveScreenshot(OutputFolder() / "Level 1 stage 0.png"));
}
