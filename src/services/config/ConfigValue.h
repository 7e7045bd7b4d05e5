#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "services/config/Duration.h"
#include "services/config/Vector4.h"

namespace OrvModules::GameConfiguration {

using SpecialTypes::Duration;

// One field of a configuration item, of one of the twenty types a configured value can have.
using ConfigValue =
    std::variant<std::string, std::int32_t, std::int64_t, float, double, bool, Duration, engine::Vector2,
                 engine::Vector3, Vector4, std::vector<std::string>, std::vector<std::int32_t>,
                 std::vector<std::int64_t>, std::vector<float>, std::vector<double>, std::vector<bool>,
                 std::vector<Duration>, std::vector<engine::Vector2>, std::vector<engine::Vector3>,
                 std::vector<Vector4>>;

}  // namespace OrvModules::GameConfiguration
