#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "services/config/AGameConfigValue.h"
#include "services/config/Duration.h"
#include "services/config/Vector4.h"

namespace OrvModules::GameConfiguration {

// The configurable values, one per value type; they add nothing to AGameConfigValue.
using GameConfigString = AGameConfigValue<std::string>;
using GameConfigInt = AGameConfigValue<std::int32_t>;
using GameConfigLong = AGameConfigValue<std::int64_t>;
using GameConfigFloat = AGameConfigValue<float>;
using GameConfigDouble = AGameConfigValue<double>;
using GameConfigBool = AGameConfigValue<bool>;
using GameConfigDuration = AGameConfigValue<SpecialTypes::Duration>;
using GameConfigVector2 = AGameConfigValue<engine::Vector2>;
using GameConfigVector3 = AGameConfigValue<engine::Vector3>;
using GameConfigVector4 = AGameConfigValue<Vector4>;
using GameConfigStringList = AGameConfigValue<std::vector<std::string>>;
using GameConfigIntList = AGameConfigValue<std::vector<std::int32_t>>;
using GameConfigLongList = AGameConfigValue<std::vector<std::int64_t>>;
using GameConfigFloatList = AGameConfigValue<std::vector<float>>;
using GameConfigDoubleList = AGameConfigValue<std::vector<double>>;
using GameConfigBoolList = AGameConfigValue<std::vector<bool>>;
using GameConfigDurationList = AGameConfigValue<std::vector<SpecialTypes::Duration>>;
using GameConfigVector2List = AGameConfigValue<std::vector<engine::Vector2>>;
using GameConfigVector3List = AGameConfigValue<std::vector<engine::Vector3>>;
using GameConfigVector4List = AGameConfigValue<std::vector<Vector4>>;

}  // namespace OrvModules::GameConfiguration
