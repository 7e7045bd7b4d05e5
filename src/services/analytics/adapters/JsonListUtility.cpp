/*
 * Wraps the list in a one-field record so that the engine's record reader and writer can handle it
 * as a JSON object, such as {"list":["a","b"]}.
 */
#include "services/analytics/adapters/JsonListUtility.h"

#include <tuple>

#include "engine/io/JsonRecord.h"

namespace OrvModules::Analytics {

namespace {

struct ListRecord {
    std::vector<std::string> list;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("list", &ListRecord::list));
    }
};

}  // namespace

std::string JsonListUtility::ToJson(const std::vector<std::string>& list, bool indent) {
    return engine::JsonRecord::WriteText(ListRecord{list}, indent ? 4 : -1);
}

std::vector<std::string> JsonListUtility::FromJson(std::string_view json) {
    ListRecord record;
    // An exception from ReadText passes straight to the caller.
    engine::JsonRecord::ReadText(json, record);
    return record.list;
}

}  // namespace OrvModules::Analytics
