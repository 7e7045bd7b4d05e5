/*
 * Runs the program headless with a screenshot path and checks the outcome by exit code and by
 * loading the saved picture again. The picture has to have the full portrait size and show more
 * than a plain background.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/render/PixelFormat.h"
#include "engine/render/Texture.h"
#include "program/Program.h"
#include "program/ProgramOptions.h"
#include "support/TempDir.h"

namespace {

ProgramOptions Parse(std::vector<std::string> arguments) {
    ParseResult result = ParseProgramOptions(arguments);
    EXPECT_TRUE(result.error.empty()) << result.error;
    return result.options;
}

}  // namespace

TEST(ProgramScreenshot, HeadlessRunSavesTheLastFrame) {
    support::TempDir dir;
    auto shot = dir.Path() / "out.png";
    ProgramOptions options = Parse(
        {"--headless", "--seconds", "1", "--data-dir", dir.Path().string(), "--screenshot", shot.string()});
    EXPECT_EQ(options.screenshot, shot);
    ASSERT_EQ(RunProgram(options), 0);

    auto frame = engine::Texture::Load(shot.string());
    ASSERT_EQ(frame->Width(), 1080);
    ASSERT_EQ(frame->Height(), 1920);
    // More than one colour: a first start shows the terms pop-up over the splash.
    engine::Color background = frame->GetPixel(10, 960);
    // Every eighth pixel in both directions gives 135 x 240 = 32400 samples, so more than 500
    // differing ones means that over 1.5 percent of the picture is not the background colour.
    int different = 0;
    for (int y = 0; y < 1920; y += 8)
        for (int x = 0; x < 1080; x += 8) different += frame->GetPixel(x, y) == background ? 0 : 1;
    EXPECT_GT(different, 500);
}

TEST(ProgramScreenshot, AFileThatCannotBeWrittenFailsTheRun) {
    support::TempDir dir;
    ProgramOptions options = Parse({"--headless", "--frames", "1", "--data-dir", dir.Path().string(),
                                    "--screenshot", (dir.Path() / "no" / "such" / "folder.png").string()});
    // The parent folders do not exist, so saving fails, and the run reports that as exit code 1.
    EXPECT_EQ(RunProgram(options), 1);
}
