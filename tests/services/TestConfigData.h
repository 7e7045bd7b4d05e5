/*
 * Supplies a small configuration document type for the loader tests, along with the JSON text and
 * the file writer to feed it. JsonFields maps the JSON names to members; after reading,
 * OnAfterDeserialize copies each item's values into its dict, by name. InternalTryGetValue then
 * answers a lookup in three steps: table, item id, field.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "services/config/AConfigData.h"
#include "services/config/ConfigJson.h"

namespace services_test {

using namespace OrvModules::GameConfiguration;

// A configuration document shaped as the editor tool would generate one: a table "levels" of items.
struct LevelConfig : ABaseConfigClass {
    std::int32_t moves = 0;
    Duration timer;
    std::vector<std::int32_t> stars;

    // The names used here are the ones lookups ask for; a new field needs an entry here as well as
    // in JsonFields.
    void OnAfterDeserialize() override {
        dict["moves"] = moves;
        dict["timer"] = timer;
        dict["stars"] = stars;
    }
    static constexpr auto JsonFields() {
        return std::make_tuple(
            engine::JsonField("id", &LevelConfig::id), engine::JsonField("moves", &LevelConfig::moves),
            engine::JsonField("timer", &LevelConfig::timer), engine::JsonField("stars", &LevelConfig::stars));
    }
};

struct TestConfigData : AConfigData {
    std::vector<LevelConfig> levels;

    const ConfigValue* InternalTryGetValue(std::string_view tab, std::string_view itemId,
                                           std::string_view field) const override {
        // An unknown table or item id yields null rather than an error.
        if (tab != "levels") return nullptr;
        const LevelConfig* item = FindItem(levels, itemId);
        return item ? item->Find(field) : nullptr;
    }
    void OnAfterDeserialize() override { AfterDeserialize(levels); }

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("variant", &TestConfigData::variant),
                               engine::JsonField("levels", &TestConfigData::levels));
    }
};

// A document of that shape with one level "one".
inline std::string ConfigDocument(const std::string& variant, int moves) {
    return R"({"variant":")" + variant + R"(","levels":[{"id":"one","moves":)" + std::to_string(moves) +
           R"(,"timer":"1.5 min","stars":[1,2,3]}]})";
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    // Opening an ofstream does not create missing folders.
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the caller goes on.
    std::ofstream(file) << text;
}

}  // namespace services_test
