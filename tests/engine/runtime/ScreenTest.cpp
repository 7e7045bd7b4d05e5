/*
 * Checks the screen and quality state that is reached through static calls. Each test has its own
 * harness, and the first one shows that screen changes end with the harness that made them.
 * Refused values leave the old state in place and are reported in the log.
 */
#include <gtest/gtest.h>

#include "engine/runtime/QualitySettings.h"
#include "engine/runtime/Screen.h"
#include "support/HeadlessHarness.h"
#include "support/LogCapture.h"

using namespace engine;

TEST(Screen, IsAPortraitPhoneUntilSetAndResetsWithTheRuntime) {
    {
        support::HeadlessHarness harness;
        EXPECT_EQ(Screen::Width(), 1080);
        EXPECT_EQ(Screen::Height(), 1920);
        EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
        Screen::SetResolution(918, 1632, true, 60);
        EXPECT_EQ(Screen::CurrentResolution(), (Resolution{918, 1632, 60}));
        EXPECT_EQ(Screen::Width(), 918);
    }
    support::HeadlessHarness next;
    EXPECT_EQ(Screen::Width(), 1080);
}

TEST(Screen, SafeAreaStaysInsideTheScreenAndBadValuesAreRefused) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    Screen::SetSafeArea({0, 100, 1080, 1700});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 1700}));
    Screen::SetResolution(540, 960, true);
    // The area is clipped to the new screen, not scaled: the width drops to 540, and the height
    // becomes 960 - 100 = 860 because the top offset of 100 is kept.
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 540, 860}));

    Screen::SetResolution(0, 960, true);
    Screen::SetDpi(-1.0f);
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_GT(Screen::Dpi(), 0.0f);
    // One error comes from the zero width and one from the negative dpi.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(QualitySettings, LevelsComeFromTheTableAndUnknownLevelsAreRefused) {
    support::HeadlessHarness harness;
    support::LogCapture log;
    EXPECT_EQ(QualitySettings::Names(), (std::vector<std::string>{"Low", "Mid", "High"}));
    EXPECT_EQ(QualitySettings::QualityLevel(), 2);
    QualitySettings::SetQualityLevel(1);
    EXPECT_EQ(QualitySettings::QualityLevel(), 1);
    QualitySettings::SetQualityLevel(3);
    EXPECT_EQ(QualitySettings::QualityLevel(), 1);
    EXPECT_TRUE(log.Contains("no quality level 3"));
    QualitySettings::SetLevels({"Only"}, 5);
    // The requested level 5 does not exist in a table of one entry, so the level falls back to
    // index 0.
    EXPECT_EQ(QualitySettings::QualityLevel(), 0);
}
