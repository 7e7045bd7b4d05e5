/*
 * Checks the mapping between C++ records and JSON text, in both directions. A record lists its
 * keys and member pointers in JsonFields; reading fills the members whose keys are present, and
 * writing emits them in tuple order. Table covers the supported kinds of field, nested records
 * included, and the defaulted comparisons let whole records be checked at once. The later tests
 * look at the parser beneath: syntax errors, key order and repeated keys.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/io/JsonRecord.h"

using namespace engine;

namespace {

enum class Kind { Non = 0, Ball = 5 };

// Nested record used as a list element, which shows that records are read and written recursively.
struct Entry {
    std::string _objectId;
    int _value = 0;

    // The tuple pairs each key with a member pointer. Its order is the order of keys in the
    // written text, so moving an entry changes the output.
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("_objectId", &Entry::_objectId),
                               JsonField("_value", &Entry::_value));
    }
    bool operator==(const Entry&) const = default;
};

// The defaults matter to the tests: they are mostly neither zero nor empty where an absent key
// must be told apart from one that was read.
struct Table {
    float _scoreMultiplier = 1.1f;
    int _scorePerMove = 200;
    bool _debug = false;
    Kind _kind = Kind::Non;
    std::int64_t _total = 0;
    std::optional<std::string> _note;
    std::vector<Entry> _scoreForObjectData;
    std::vector<int> _levels{1, 2, 3};
    JsonDocument _raw;

    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("_scoreMultiplier", &Table::_scoreMultiplier),
                               JsonField("_scorePerMove", &Table::_scorePerMove),
                               JsonField("_debug", &Table::_debug), JsonField("_kind", &Table::_kind),
                               JsonField("_total", &Table::_total), JsonField("_note", &Table::_note),
                               JsonField("_scoreForObjectData", &Table::_scoreForObjectData),
                               JsonField("_levels", &Table::_levels), JsonField("_raw", &Table::_raw));
    }
    bool operator==(const Table&) const = default;
};

}  // namespace

TEST(JsonRecord, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Table table;
    JsonRecord::ReadText(R"({"_scorePerMove": 50, "_unknown": {"deep": [1]},
                            "_scoreForObjectData": [{"_objectId": "BallRed"}, {"_value": 3, "_extra": true}]})",
                         table);
    EXPECT_FLOAT_EQ(table._scoreMultiplier, 1.1f);
    EXPECT_EQ(table._scorePerMove, 50);
    EXPECT_EQ(table._levels, (std::vector<int>{1, 2, 3}));
    // List elements follow the same rule as the outer record: the first lacks _value and gets 0,
    // the second lacks _objectId and gets an empty string.
    EXPECT_EQ(table._scoreForObjectData, (std::vector<Entry>{{"BallRed", 0}, {"", 3}}));
}

TEST(JsonRecord, WritesFieldsInDeclaredOrderAndReadsThemBack) {
    Table table;
    table._scoreMultiplier = 0.1f;
    table._kind = Kind::Ball;
    // Needs more than 32 bits, so a narrowing on either side would change it.
    table._total = -5000000000;
    table._scoreForObjectData = {{"Anchor", 7}};
    // "z" before "a" is deliberate: a document that sorted its keys would not give the expected
    // text.
    table._raw = JsonRecord::Parse(R"({"z":1,"a":[true]})");
    const std::string text = JsonRecord::WriteText(table);
    EXPECT_EQ(text,
              R"({"_scoreMultiplier":0.1,"_scorePerMove":200,"_debug":false,"_kind":5,"_total":-5000000000,)"
              R"("_note":null,"_scoreForObjectData":[{"_objectId":"Anchor","_value":7}],"_levels":[1,2,3],)"
              R"("_raw":{"z":1,"a":[true]}})");
    Table back;
    // Cleared because the default equals the written list; otherwise a reader that skipped _levels
    // would still pass.
    back._levels.clear();
    JsonRecord::ReadText(text, back);
    EXPECT_EQ(back, table);
}

TEST(JsonRecord, AWrongTypeNamesTheKeyAndLeavesTheRecordAsItWas) {
    struct Case {
        const char* text;
        const char* key;
    };
    // Covers text for a number, a fraction, 3000000000 above the int maximum of 2147483647, a
    // number for a bool, 1e300 beyond float range, and wrong shapes. In the nested case element 0
    // is valid and element 1 fails, so the key must carry the index.
    const Case cases[] = {
        {R"({"_scorePerMove": "50"})", "'_scorePerMove'"},
        {R"({"_scorePerMove": 1.5})", "'_scorePerMove'"},
        {R"({"_scorePerMove": 3000000000})", "'_scorePerMove'"},
        {R"({"_debug": 1})", "'_debug'"},
        {R"({"_scoreMultiplier": 1e300})", "'_scoreMultiplier'"},
        {R"({"_scoreForObjectData": [{"_value": 1}, {"_value": null}]})", "'_scoreForObjectData[1]._value'"},
        {R"({"_scoreForObjectData": {"_value": 1}})", "'_scoreForObjectData'"},
        {R"({"_levels": [1, true]})", "'_levels[1]'"},
        {R"([1, 2])", "the document"},
    };
    for (const Case& c : cases) {
        Table table;
        // Values other than the defaults, so a record that was reset on failure is noticed as well
        // as one that was partly filled.
        table._scorePerMove = 9;
        table._scoreForObjectData = {{"Keep", 1}};
        try {
            JsonRecord::ReadText(c.text, table);
            ADD_FAILURE() << c.text << ": accepted";
        } catch (const JsonRecordError& error) {
            EXPECT_NE(std::string(error.what()).find(c.key), std::string::npos) << error.what();
        }
        EXPECT_EQ(table._scorePerMove, 9) << c.text;
        EXPECT_EQ(table._scoreForObjectData, (std::vector<Entry>{{"Keep", 1}})) << c.text;
    }
}

TEST(JsonRecord, AcceptsWholeNumbersWrittenAsFloatsForIntegers) {
    Table table;
    JsonRecord::ReadText(R"({"_scorePerMove": 40.0, "_scoreMultiplier": 2})", table);
    // 40.0 has no fractional part and is taken as 40, whereas 1.5 is refused in the test above.
    EXPECT_EQ(table._scorePerMove, 40);
    EXPECT_FLOAT_EQ(table._scoreMultiplier, 2.0f);
}

TEST(JsonRecord, TextThatIsNotJsonIsAnError) {
    Table table;
    EXPECT_THROW(JsonRecord::ReadText(R"({"_scorePerMove": )", table), JsonRecordError);
    EXPECT_THROW(JsonRecord::ReadText("", table), JsonRecordError);
    // A number beyond a double is refused like a syntax error, naming where it stands.
    try {
        // A double ends near 1.8e308. The reported place is built from the nesting: element 1 of
        // x, then a, then b, then element 1.
        JsonRecord::Parse(R"({"x": [{}, {"a": {"b": [1, -8.5e400]}}]})");
        ADD_FAILURE() << "parsed";
    } catch (const JsonRecordError& error) {
        EXPECT_NE(std::string(error.what()).find("key 'x[1].a.b[1]'"), std::string::npos) << error.what();
    }
}

TEST(JsonRecord, ParsingKeepsKeyOrderAndARepeatedKeyKeepsItsPlaceWithTheLastValueInSmallAndLargeObjects) {
    // The count must be at least 3, since k2 is looked up below and has to keep its first value.
    for (const int keys : {3, 40, 5000}) {
        std::string text = "{";
        for (int k = 0; k < keys; ++k) text += "\"k" + std::to_string(k) + "\": " + std::to_string(k) + ", ";
        // With 3 keys the text holds k0, k1, k2, k1, nested, k0. The repeats overwrite in place,
        // leaving k0 = -1, k1 = "again", k2 = 2, nested: four entries, hence keys + 1.
        text += R"("k1": "again", "nested": {"a": [1, {"b": null}], "a": true}, "k0": -1})";
        const JsonDocument document = JsonRecord::Parse(text);
        ASSERT_EQ(document.size(), static_cast<std::size_t>(keys) + 1) << keys;
        auto it = document.begin();
        EXPECT_EQ(it.key(), "k0");
        EXPECT_EQ(*it, -1);
        EXPECT_EQ((++it).key(), "k1");
        EXPECT_EQ(*it, "again");
        // The repeated "a" inside the nested object also ends with its last value, so the array
        // given first is gone.
        EXPECT_EQ(document.back(), (JsonDocument{{"a", true}}));
        EXPECT_EQ(std::prev(document.end()).key(), "nested");
        EXPECT_EQ(document.at("k2"), 2) << keys;
    }
    // A complete value followed by other text is refused; the parser does not stop quietly at the
    // closing brace.
    EXPECT_THROW(JsonRecord::Parse(R"({"a": 1} x)"), JsonRecordError);
    EXPECT_EQ(JsonRecord::Parse("[1, [], {}]"),
              (JsonDocument{1, JsonDocument::array(), JsonDocument::object()}));
}
