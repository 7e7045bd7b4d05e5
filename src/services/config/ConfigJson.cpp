#include "services/config/ConfigJson.h"

#include <stdexcept>

namespace engine {

namespace {

void ReadComponent(const JsonDocument& json, const char* key, float& out, const JsonPath& path) {
    if (const auto found = json.find(key); found != json.end()) JsonValue<float>::Read(*found, out, path.Child(key));
}

}  // namespace

using OrvModules::GameConfiguration::Vector4;
using OrvModules::GameConfiguration::SpecialTypes::Duration;

void JsonValue<Vector2>::Read(const JsonDocument& json, Vector2& out, const JsonPath& path) {
    json_detail::CheckType(json, JsonDocument::value_t::object, path, "an object");
    ReadComponent(json, "x", out.x, path);
    ReadComponent(json, "y", out.y, path);
}
JsonDocument JsonValue<Vector2>::Write(const Vector2& in) {
    return {{"x", json_detail::ShortestDouble(in.x)}, {"y", json_detail::ShortestDouble(in.y)}};
}

void JsonValue<Vector3>::Read(const JsonDocument& json, Vector3& out, const JsonPath& path) {
    json_detail::CheckType(json, JsonDocument::value_t::object, path, "an object");
    ReadComponent(json, "x", out.x, path);
    ReadComponent(json, "y", out.y, path);
    ReadComponent(json, "z", out.z, path);
}
JsonDocument JsonValue<Vector3>::Write(const Vector3& in) {
    return {{"x", json_detail::ShortestDouble(in.x)},
            {"y", json_detail::ShortestDouble(in.y)},
            {"z", json_detail::ShortestDouble(in.z)}};
}

void JsonValue<Vector4>::Read(const JsonDocument& json, Vector4& out, const JsonPath& path) {
    json_detail::CheckType(json, JsonDocument::value_t::object, path, "an object");
    ReadComponent(json, "x", out.x, path);
    ReadComponent(json, "y", out.y, path);
    ReadComponent(json, "z", out.z, path);
    ReadComponent(json, "w", out.w, path);
}
JsonDocument JsonValue<Vector4>::Write(const Vector4& in) {
    return {{"x", json_detail::ShortestDouble(in.x)},
            {"y", json_detail::ShortestDouble(in.y)},
            {"z", json_detail::ShortestDouble(in.z)},
            {"w", json_detail::ShortestDouble(in.w)}};
}

void JsonValue<Duration>::Read(const JsonDocument& json, Duration& out, const JsonPath& path) {
    if (json.is_string()) {
        try {
            out = Duration(json.get_ref<const std::string&>());
        } catch (const std::invalid_argument& error) {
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
