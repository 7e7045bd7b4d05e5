/*
 * Checks how configuration values are read: Duration texts, the JSON forms of special types, and
 * typed values found by a path in the current document. The first tests need no running
 * application and use plain TEST. The others use the fixture, because ParseConfigDocument()
 * replaces the one current document that GameConfig values and AConfigData::TryGetValue() both
 * read. A value object keeps what it has once found, so the order of parsing and reading decides
 * the results.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "TestConfigData.h"
#include "services/config/GameConfigValues.h"
#include "services/config/JsonDataParser.h"

namespace services_test {
namespace {

TEST(ConfigDuration, ReadsANumberAndAUnitSeparatedByOneBlank) {
    struct Case {
        const char* text;
        float seconds;
    };
    // Number times unit: 1.5 min is 1.5 * 60 = 90 seconds and 1 week is 7 * 86400 = 604800.
    // Singular and plural names are not told apart. With the blank in place either side may be
    // missing: "5 " counts as seconds and " min" as zero.
    for (const Case& c :
         {Case{"90 s", 90.0f}, Case{"1.5 min", 90.0f}, Case{"1.5 minutes", 90.0f}, Case{"2 h", 7200.0f},
          Case{"1 d", 86400.0f}, Case{"1 weeks", 604800.0f}, Case{"5 ", 5.0f}, Case{" min", 0.0f}}) {
        EXPECT_FLOAT_EQ(static_cast<float>(Duration(c.text)), c.seconds) << c.text;
    }
    // Exactly one blank is required, so "5" and "5  s" are refused although "5 " is accepted. Unit
    // names are case-sensitive, which rules out "5 Min".
    for (const char* bad : {"5", "5  s", "5 Min", "x s", "1 fortnight", ""}) {
        EXPECT_THROW(Duration{std::string_view(bad)}, std::invalid_argument) << bad;
    }
    // EXPECT_THROW does not look at the message, so it is caught here. It names only the unit,
    // without the number.
    try {
        Duration("3 fortnight");
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Incorrect interval 'fortnight'");
    }
}

TEST(ConfigDuration, WritesWholeUnitsLargestFirst) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Each unit takes what the larger ones leave: 3661 = 3600 + 60 + 1. Units that come to zero
    // are left out, and a fraction of a second is dropped, as in 90061.5 = 86400 + 3600 + 60 +
    // 1.5.
    for (const Case& c : {Case{90.0f, "1 minute 30 seconds"}, Case{3600.0f, "1 hour"},
                          Case{3661.0f, "1 hour 1 minute 1 second"}, Case{0.0f, ""},
                          Case{1209600.0f, "2 weeks"}, Case{90061.5f, "1 day 1 hour 1 minute 1 second"}}) {
        EXPECT_EQ(Duration(c.seconds).ToString(), c.text) << c.seconds;
    }
}

TEST(ConfigJson, SpecialTypesReadAndWriteTheirDocumentForms) {
    engine::Vector3 position;
    // The text has no "y", and the missing member reads as 0 instead of failing.
    engine::JsonRecord::ReadText(R"({"x":1.5,"z":-2})", position);
    EXPECT_EQ(position, (engine::Vector3{1.5f, 0.0f, -2.0f}));
    // Floats are written in their short form, 0.1 and not the longer digits of the float widened
    // to double. Whole numbers keep their ".0".
    EXPECT_EQ(engine::JsonRecord::WriteText(Vector4{0.1f, 2.0f, 0.0f, 1.0f}),
              R"({"x":0.1,"y":2.0,"z":0.0,"w":1.0})");
    struct Case {
        const char* json;
        float seconds;
    };
    // A duration may stand in a document as an object, as a bare number of seconds or as a text
    // with a unit. Writing uses only the object form.
    for (const Case& c :
         {Case{R"({"secondsValue":12.5})", 12.5f}, Case{"30", 30.0f}, Case{R"("2 min")", 120.0f}}) {
        Duration duration;
        engine::JsonRecord::ReadText(c.json, duration);
        EXPECT_FLOAT_EQ(duration.secondsValue, c.seconds) << c.json;
    }
    Duration unread;
    // Inside a document a bad unit surfaces as JsonRecordError, so callers that read JSON need not
    // know what Duration itself throws.
    EXPECT_THROW(engine::JsonRecord::ReadText(R"("2 fortnights")", unread), engine::JsonRecordError);
    EXPECT_EQ(engine::JsonRecord::WriteText(Duration(90.0f)), R"({"secondsValue":90.0})");
}

class ConfigValuesTest : public ServicesFixture {};

TEST_F(ConfigValuesTest, ValuesReadTheCurrentDocumentOnceFoundAndTheirDefaultUntilThen) {
    const GameConfigInt moves(7, "levels", "one", "moves");
    const GameConfigInt missing(9, "levels", "two", "moves");
    const GameConfigDuration timer(Duration(10.0f), "levels", "one", "timer");
    // No document has been parsed yet, so the default is returned. It is not remembered as found:
    // the same object gives 25 after the first document.
    EXPECT_EQ(moves.value(), 7);

    ParseConfigDocument<TestConfigData>(ConfigDocument("A", 25));
    EXPECT_EQ(static_cast<std::int32_t>(moves), 25);
    EXPECT_FLOAT_EQ(timer.value(), 90.0f);
    EXPECT_EQ(missing.value(), 9);

    // A later document changes nothing already found, but a place missing before is asked again.
    ParseConfigDocument<TestConfigData>(
        R"({"variant":"B","levels":[{"id":"one","moves":40},{"id":"two","moves":12}]})");
    // The new document says 40, but this object found 25 earlier and keeps it.
    EXPECT_EQ(moves.value(), 25);
    EXPECT_EQ(missing.value(), 12);
    // A fresh object with the same path reads 40, so the found value is kept by each object and
    // not by the path.
    EXPECT_EQ(GameConfigInt(0, "levels", "one", "moves").value(), 40);
}

TEST_F(ConfigValuesTest, DocumentLookUpsCheckTypesAndPaths) {
    std::int32_t moves = -1;
    // Without a document the look-up fails, and it also overwrites the output: -1 becomes 0.
    // Callers cannot keep their own default in that variable.
    EXPECT_FALSE(AConfigData::TryGetValue("levels", "one", "moves", moves));
    EXPECT_EQ(moves, 0);

    ParseConfigDocument<TestConfigData>(ConfigDocument("A", 25));
    // Parts after the third are ignored, so this reads "levels.one.moves".
    EXPECT_TRUE(AConfigData::TryGetValue("levels.one.moves.ignored", moves));
    EXPECT_EQ(moves, 25);
    std::vector<std::int32_t> stars;
    EXPECT_TRUE(AConfigData::TryGetValue("levels.one.stars", stars));
    EXPECT_EQ(stars, (std::vector<std::int32_t>{1, 2, 3}));
    float wrongType = 0.0f;
    // A whole number is not converted to float. A wrong type throws, while a failed look-up
    // without a document only returns false.
    EXPECT_THROW(AConfigData::TryGetValue("levels.one.moves", wrongType), ConfigValueTypeError);
    // Two parts are too few for a path, which counts as a misuse and throws instead of returning
    // false.
    EXPECT_THROW(AConfigData::TryGetValue("levels.one", moves), std::invalid_argument);
    // value() lets the type error through. Its default covers only a value that was not found.
    EXPECT_THROW((GameConfigString("", "levels", "one", "moves").value()), ConfigValueTypeError);
}

}  // namespace
}  // namespace services_test
