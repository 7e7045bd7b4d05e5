/*
 * Parses and writes JSON text and reads checked numbers out of a document. The readers take a
 * JsonPath along with the value and return a number within the range asked for, or end in Fail,
 * which names the place, the expectation and what was found. Parse and Dump turn the library's own
 * exceptions into JsonRecordError as well.
 */
#include "engine/io/JsonRecord.h"

#include <charconv>
#include <cmath>

#include "engine/io/JsonDocumentBuilder.h"

namespace engine {

// Builds the text from the root down by recursion: key "a", element 2, key "b" gives "a[2].b". The
// parents are plain pointers and must still be alive.
std::string JsonPath::ToString() const {
    std::string text = parent != nullptr ? parent->ToString() : std::string();
    if (isIndex) return text + "[" + std::to_string(index) + "]";
    if (key.empty()) return text;
    return text.empty() ? std::string(key) : text + "." + std::string(key);
}

namespace json_detail {

// Numbers are quoted too, as in "key 'a' should be an integer from 0 to 255 but is number 300".
void Fail(const JsonPath& path, std::string_view expected, const JsonDocument& found) {
    const std::string where = path.ToString();
    throw JsonRecordError((where.empty() ? std::string("the document") : "key '" + where + "'") +
                          " should be " + std::string(expected) + " but is " + found.type_name() +
                          (found.is_number() ? " " + found.dump() : std::string()));
}

void CheckType(const JsonDocument& json, JsonDocument::value_t type, const JsonPath& path,
               std::string_view expected) {
    if (json.type() != type) Fail(path, expected, json);
}

namespace {

// A floating-point value that is a whole number within range is accepted for an integer field.
bool WholeInRange(double value, double min, double max) {
    return std::isfinite(value) && std::trunc(value) == value && value >= min && value <= max;
}

}  // namespace

std::int64_t ReadSigned(const JsonDocument& json, const JsonPath& path, std::int64_t min, std::int64_t max) {
    const std::string expected = "an integer from " + std::to_string(min) + " to " + std::to_string(max);
    // Asked first because is_number_integer is also true for unsigned values. Only max is compared
    // here, so the branch relies on min being at most 0 and max not being negative.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(max)) return static_cast<std::int64_t>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= min && value <= max) return value;
    } else if (json.is_number_float()) {
        const auto value = json.get<double>();
        // Bounds as doubles: the largest 64-bit values are not exact, so stay strictly inside them.
        if (WholeInRange(value, static_cast<double>(min), static_cast<double>(max)) &&
            std::fabs(value) < 9.2e18) {
            // The largest int64 rounds up to 2^63 as a double, about 9.223e18, and converting that
            // would overflow; the 9.2e18 limit keeps it out.
            return static_cast<std::int64_t>(value);
        }
    }
    Fail(path, expected, json);
}

// The parser stores whole numbers without a minus sign as unsigned, so a negative one matches
// neither branch and fails.
std::uint64_t ReadUnsigned(const JsonDocument& json, const JsonPath& path, std::uint64_t max) {
    const std::string expected = "an integer from 0 to " + std::to_string(max);
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= max) return value;
    } else if (json.is_number_float()) {
        const auto value = json.get<double>();
        // Accepts 3.0 but not 3.5. The 1.8e19 limit stays below 2^64, about 1.845e19, which the
        // largest uint64 rounds up to.
        if (WholeInRange(value, 0.0, static_cast<double>(max)) && value < 1.8e19) {
            return static_cast<std::uint64_t>(value);
        }
    }
    Fail(path, expected, json);
}

double ReadFloating(const JsonDocument& json, const JsonPath& path, double max) {
    if (json.is_number()) {
        const auto value = json.get<double>();
        // Integers pass as well, converted to double. NaN fails this comparison and is refused.
        if (std::fabs(value) <= max) return value;
        Fail(path, "a number within range", json);
    }
    Fail(path, "a number", json);
}

// Goes through the shortest decimal text that identifies the float: 0.1f cast directly gives
// 0.10000000149..., while this gives 0.1, so written documents stay short.
double ShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    // to_chars writes no terminating zero; the returned pointer marks the end.
    std::from_chars(buffer, written.ptr, shortest);
    return shortest;
}

}  // namespace json_detail

JsonDocument JsonRecord::Parse(std::string_view text) {
    JsonDocument document;
    // Declared outside the try block so that its stack of open containers is still there for
    // Where() in the handler.
    JsonDocumentBuilder<JsonDocument> builder(document);
    try {
        // The result can be ignored: the builder's handlers return true, or throw on a parse
        // error.
        JsonDocument::sax_parse(text, &builder);
        return document;
    } catch (const JsonDocument::exception& error) {
        // Syntax errors and numbers beyond a double alike; the key tells where in a long text.
        const std::string where = builder.Where();
        throw JsonRecordError((where.empty() ? std::string() : "key '" + where + "': ") +
                              "the text is not valid JSON: " + error.what());
    }
}

std::string JsonRecord::Dump(const JsonDocument& json, int indent) {
    try {
        // A string that is not valid UTF-8 makes nlohmann throw here. A negative indent puts
        // everything on one line.
        return json.dump(indent);
    } catch (const JsonDocument::type_error& error) {
        throw JsonRecordError(std::string("the document cannot be written: ") + error.what());
    }
}

}  // namespace engine
