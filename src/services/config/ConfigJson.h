#pragma once

#include "engine/io/JsonRecord.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "services/config/Duration.h"
#include "services/config/Vector4.h"

// How configuration documents write the special value types, so generated items can hold them as fields:
// vectors as {"x":..,"y":..}, durations as {"secondsValue": s}, a number of seconds or a text ("90 s").
namespace engine {

template <>
struct JsonValue<Vector2> {
    static void Read(const JsonDocument& json, Vector2& out, const JsonPath& path);
    static JsonDocument Write(const Vector2& in);
};

template <>
struct JsonValue<Vector3> {
    static void Read(const JsonDocument& json, Vector3& out, const JsonPath& path);
    static JsonDocument Write(const Vector3& in);
};

template <>
struct JsonValue<OrvModules::GameConfiguration::Vector4> {
    static void Read(const JsonDocument& json, OrvModules::GameConfiguration::Vector4& out,
                     const JsonPath& path);
    static JsonDocument Write(const OrvModules::GameConfiguration::Vector4& in);
};

template <>
struct JsonValue<OrvModules::GameConfiguration::SpecialTypes::Duration> {
    static void Read(const JsonDocument& json, OrvModules::GameConfiguration::SpecialTypes::Duration& out,
                     const JsonPath& path);
    static JsonDocument Write(const OrvModules::GameConfiguration::SpecialTypes::Duration& in);
};

}  // namespace engine
