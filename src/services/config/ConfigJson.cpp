/*
 * Reads and writes the special value types of configuration documents. The three vector types
 * share one template, which walks a list of key and member pairs, so reading and writing cannot
 * disagree about the keys. Durations are accepted in several forms but written in only one. Every
 * reader fills an existing object, and components absent from the JSON keep the value they had.
 */
#include "services/config/ConfigJson.h"

#include <stdexcept>

namespace engine {

namespace {

using OrvModules::GameConfiguration::Vector4;
using OrvModules::GameConfiguration::SpecialTypes::Duration;

// A missing key is no error: reading {"x":1} into the vector (5, 6) leaves (1, 6). The child path
// lets an error point at the component instead of the whole vector.
void ReadComponent(const JsonDocument& json, const char* key, float& out, const JsonPath& path) {
    if (const auto found = json.find(key); found != json.end())
        JsonValue<float>::Read(*found, out, path.Child(key));
}

// A vector as an object of its named float components.
template <class V>
struct VectorJson {
    using Components = std::initializer_list<std::pair<const char*, float V::*>>;

    static void Read(const JsonDocument& json, V& out, const JsonPath& path, Components components) {
        json_detail::CheckType(json, JsonDocument::value_t::object, path, "an object");
        for (const auto& [key, member] : components) ReadComponent(json, key, out.*member, path);
    }
    static JsonDocument Write(const V& in, Components components) {
        JsonDocument json = JsonDocument::object();
        // Zero components are written too, so reading the result back sets every component
        // whatever the target held before.
        for (const auto& [key, member] : components) json[key] = json_detail::ShortestDouble(in.*member);
        return json;
    }
};

// These lists have static storage because they stand at namespace scope. An initializer_list only
// refers to its elements, so passing it by value relies on that lifetime.
constexpr auto XY = {std::pair{"x", &Vector2::x}, std::pair{"y", &Vector2::y}};
constexpr auto XYZ = {std::pair{"x", &Vector3::x}, std::pair{"y", &Vector3::y}, std::pair{"z", &Vector3::z}};
constexpr auto XYZW = {std::pair{"x", &Vector4::x}, std::pair{"y", &Vector4::y}, std::pair{"z", &Vector4::z},
                       std::pair{"w", &Vector4::w}};

}  // namespace

void JsonValue<Vector2>::Read(const JsonDocument& json, Vector2& out, const JsonPath& path) {
    VectorJson<Vector2>::Read(json, out, path, XY);
}
JsonDocument JsonValue<Vector2>::Write(const Vector2& in) {
    return VectorJson<Vector2>::Write(in, XY);
}

void JsonValue<Vector3>::Read(const JsonDocument& json, Vector3& out, const JsonPath& path) {
    VectorJson<Vector3>::Read(json, out, path, XYZ);
}
JsonDocument JsonValue<Vector3>::Write(const Vector3& in) {
    return VectorJson<Vector3>::Write(in, XYZ);
}

void JsonValue<Vector4>::Read(const JsonDocument& json, Vector4& out, const JsonPath& path) {
    VectorJson<Vector4>::Read(json, out, path, XYZW);
}
JsonDocument JsonValue<Vector4>::Write(const Vector4& in) {
    return VectorJson<Vector4>::Write(in, XYZW);
}

// The JSON type picks the form: the text "1.5 minutes", the number 90 and {"secondsValue":90} all
// give 90 seconds.
void JsonValue<Duration>::Read(const JsonDocument& json, Duration& out, const JsonPath& path) {
    if (json.is_string()) {
        try {
            // The assignment happens only after the text has parsed, so a bad text leaves out
            // unchanged.
            out = Duration(json.get_ref<const std::string&>());
        } catch (const std::invalid_argument& error) {
            // Rethrown as a record error so that the message also tells where in the document the
            // bad text stands.
            throw JsonRecordError(path.ToString() + ": " + error.what());
        }
    } else if (json.is_number()) {
        JsonValue<float>::Read(json, out.secondsValue, path);
    } else {
        json_detail::CheckType(json, JsonDocument::value_t::object, path, "a duration");
        ReadComponent(json, "secondsValue", out.secondsValue, path);
    }
}
JsonDocument JsonValue<Duration>::Write(const Duration& in) {
    return {{"secondsValue", json_detail::ShortestDouble(in.secondsValue)}};
}

}  // namespace engine
