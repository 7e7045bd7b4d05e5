#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/JsonPath.h"
#include "engine/io/JsonRecordError.h"

namespace engine {

// Documents keep their keys in the order they were written.
using JsonDocument = nlohmann::ordered_json;

// One field of a record bound to its key. A record lists its fields in a static JsonFields():
//
//   struct ScoreEntry {
//       std::string _objectId;
//       int _value = 0;
//       static constexpr auto JsonFields() {
//           return std::make_tuple(JsonField("_objectId", &ScoreEntry::_objectId),
//                                  JsonField("_value", &ScoreEntry::_value));
//       }
//   };
//
// Reading: a key that is absent leaves its field at its current value, unknown keys are ignored, a value
// of the wrong type throws JsonRecordError naming the key. Writing emits the fields in declared order.
template <class Owner, class T>
struct JsonFieldBinding {
    std::string_view key;
    T Owner::*member;
};

template <class Owner, class T>
constexpr JsonFieldBinding<Owner, T> JsonField(std::string_view key, T Owner::*member) {
    return {key, member};
}

template <class T>
concept JsonRecordType = requires { T::JsonFields(); };

// How one C++ type meets JSON. Records, bool, integers, floats, strings, enums (as their number),
// std::optional (null when empty), std::vector and JsonDocument (kept as it stands) are provided;
// specialize for other types.
template <class T, class Enable = void>
struct JsonValue;

namespace json_detail {

[[noreturn]] void Fail(const JsonPath& path, std::string_view expected, const JsonDocument& found);
void CheckType(const JsonDocument& json, JsonDocument::value_t type, const JsonPath& path,
               std::string_view expected);
std::int64_t ReadSigned(const JsonDocument& json, const JsonPath& path, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const JsonDocument& json, const JsonPath& path, std::uint64_t max);
double ReadFloating(const JsonDocument& json, const JsonPath& path, double max);
// A float as the shortest decimal that reads back to it, so 0.1f is written as 0.1.
double ShortestDouble(float value);

}  // namespace json_detail

template <JsonRecordType T>
struct JsonValue<T> {
    static void Read(const JsonDocument& json, T& out, const JsonPath& path) {
        json_detail::CheckType(json, JsonDocument::value_t::object, path, "an object");
        std::apply(
            [&](const auto&... fields) {
                (
                    [&] {
                        const auto found = json.find(std::string(fields.key));
                        if (found == json.end()) return;
                        using FieldType = std::remove_cvref_t<decltype(out.*(fields.member))>;
                        JsonValue<FieldType>::Read(*found, out.*(fields.member), path.Child(fields.key));
                    }(),
                    ...);
            },
            T::JsonFields());
    }
    static JsonDocument Write(const T& in) {
        JsonDocument json = JsonDocument::object();
        std::apply(
            [&](const auto&... fields) {
                ((json[std::string(fields.key)] =
                      JsonValue<std::remove_cvref_t<decltype(in.*(fields.member))>>::Write(in.*(fields.member))),
                 ...);
            },
            T::JsonFields());
        return json;
    }
};

template <>
struct JsonValue<bool> {
    static void Read(const JsonDocument& json, bool& out, const JsonPath& path) {
        json_detail::CheckType(json, JsonDocument::value_t::boolean, path, "a boolean");
        out = json.get<bool>();
    }
    static JsonDocument Write(bool in) { return in; }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const JsonDocument& json, T& out, const JsonPath& path) {
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<T>(json_detail::ReadSigned(json, path, std::numeric_limits<T>::min(),
                                                         std::numeric_limits<T>::max()));
        } else {
            out = static_cast<T>(json_detail::ReadUnsigned(json, path, std::numeric_limits<T>::max()));
        }
    }
    static JsonDocument Write(T in) { return in; }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Read(const JsonDocument& json, T& out, const JsonPath& path) {
        out = static_cast<T>(json_detail::ReadFloating(json, path, std::numeric_limits<T>::max()));
    }
    static JsonDocument Write(T in) {
        if constexpr (std::is_same_v<T, float>) {
            return json_detail::ShortestDouble(in);
        } else {
            return static_cast<double>(in);
        }
    }
};

template <class T>
struct JsonValue<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static void Read(const JsonDocument& json, T& out, const JsonPath& path) {
        Underlying value{};
        JsonValue<Underlying>::Read(json, value, path);
        out = static_cast<T>(value);
    }
    static JsonDocument Write(T in) { return static_cast<Underlying>(in); }
};

template <>
struct JsonValue<std::string> {
    static void Read(const JsonDocument& json, std::string& out, const JsonPath& path) {
        json_detail::CheckType(json, JsonDocument::value_t::string, path, "a string");
        out = json.get_ref<const std::string&>();
    }
    static JsonDocument Write(const std::string& in) { return in; }
};

// A part of the document kept as it stands.
template <>
struct JsonValue<JsonDocument> {
    static void Read(const JsonDocument& json, JsonDocument& out, const JsonPath&) { out = json; }
    static JsonDocument Write(const JsonDocument& in) { return in; }
};

template <class T>
struct JsonValue<std::optional<T>> {
    static void Read(const JsonDocument& json, std::optional<T>& out, const JsonPath& path) {
        if (json.is_null()) {
            out.reset();
            return;
        }
        T value = out.value_or(T{});
        JsonValue<T>::Read(json, value, path);
        out = std::move(value);
    }
    static JsonDocument Write(const std::optional<T>& in) {
        return in ? JsonValue<T>::Write(*in) : JsonDocument(nullptr);
    }
};

template <class T>
struct JsonValue<std::vector<T>> {
    static void Read(const JsonDocument& json, std::vector<T>& out, const JsonPath& path) {
        json_detail::CheckType(json, JsonDocument::value_t::array, path, "an array");
        std::vector<T> values;
        values.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            T element{};
            JsonValue<T>::Read(json[i], element, path.Element(i));
            values.push_back(std::move(element));
        }
        out = std::move(values);
    }
    static JsonDocument Write(const std::vector<T>& in) {
        JsonDocument json = JsonDocument::array();
        for (const T& element : in) json.push_back(JsonValue<T>::Write(element));
        return json;
    }
};

// Entry points: parse and dump text, read a document into a record, write a record.
class JsonRecord {
public:
    // Throws JsonRecordError with the parser's position when the text is not JSON.
    static JsonDocument Parse(std::string_view text);
    // Compact when indent is negative.
    static std::string Dump(const JsonDocument& json, int indent = -1);

    // Reads over the record's current values; on error the record is left as it was.
    template <class T>
    static void Read(const JsonDocument& json, T& record) {
        T updated = record;
        JsonValue<T>::Read(json, updated, JsonPath{});
        record = std::move(updated);
    }
    template <class T>
    static void ReadText(std::string_view text, T& record) {
        Read(Parse(text), record);
    }

    template <class T>
    static JsonDocument Write(const T& record) {
        return JsonValue<T>::Write(record);
    }
    template <class T>
    static std::string WriteText(const T& record, int indent = -1) {
        return Dump(Write(record), indent);
    }
};

}  // namespace engine
