/*
 * Checks the text that Log writes when its switch is on, off, unset or failing, and the hex codes
 * of its preset colours. The fixture captures log entries, and Lines reduces them to their
 * messages for comparison.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Log.h"
#include "support/LogCapture.h"

namespace {

class LogTest : public testing::Test {
protected:
    // The switch source outlives a test, and one test's source refers to a local variable, so it
    // has to be cleared here.
    ~LogTest() override { Log::SetSwitchSource({}); }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& entry : capture.Entries()) lines.push_back(entry.message);
        return lines;
    }

    support::LogCapture capture;
};

TEST_F(LogTest, TagsTheMessageWhileTheSwitchIsOnAndWritesNothingWhileItIsOff) {
    bool on = true;
    Log::SetSwitchSource([&on] { return on; });
    Log::LogOut("x");
    Log::LogOut("x", "red");
    Log::LogOut("x", Log::ColorNotOk());
    Log::LogOut(42);
    // The source is asked again on later calls, so changing the variable is enough to silence
    // them.
    on = false;
    Log::LogOut("hidden");
    Log::LogOut("hidden", Log::ColorOk());
    EXPECT_EQ(Lines(), (std::vector<std::string>{"<color=>x</color>", "<color=red>x</color>",
                                                 "<color=#FF2680>x</color>", "<color=>42</color>"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Info), 4);
}

TEST_F(LogTest, WritesTheBareMessageWhenTheSwitchCannotBeRead) {
    // No source is set yet; this and a throwing source both give the message without colour tags.
    Log::LogOut("no settings yet", Log::ColorOk());
    Log::SetSwitchSource([]() -> bool { throw std::runtime_error("settings asset missing"); });
    Log::LogOut("broken switch");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"no settings yet", "broken switch"}));
    EXPECT_FALSE(Log::IsActiveLog());
}

TEST(LogColors, PresetsHaveTheirSixDigitCodes) {
    struct Row {
        engine::Color color;
        const char* hex;
    };
    // The last row shows clamping and rounding: 2.0 becomes FF, -1.0 becomes 00, and 0.5 * 255 =
    // 127.5 becomes 128, or 80. Alpha is left out.
    for (const Row& row :
         {Row{Log::ColorOk(), "BFFF26"}, Row{Log::ColorOk2(), "66E613"}, Row{Log::ColorNotOk(), "FF2680"},
          Row{Log::ColorNotOk2(), "FFB2CC"}, Row{Log::ColorNeutral(), "E699CC"},
          Row{Log::ColorGrayBlue(), "6666F9"}, Row{{2.0f, -1.0f, 0.5f, 0.0f}, "FF0080"}}) {
        EXPECT_EQ(Log::ColorToHex(row.color), row.hex);
    }
    EXPECT_FLOAT_EQ(Log::ColorGrayBlue().a, 1.0f);
}

}  // namespace
