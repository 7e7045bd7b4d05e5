/*
 * Gives configuration messages their own coloured tag in the shared log.
 */
#pragma once

#include "services/common/TaggedLog.h"

namespace OrvModules::GameConfiguration {

// A named array, since a string literal cannot be a template argument.
inline constexpr char GameConfigurationTag[] = "<color=#D9E042>[Game Configuration] </color>";

// The game-configuration module's log.
using GameConfigDebug = services::TaggedLog<GameConfigurationTag>;

}  // namespace OrvModules::GameConfiguration
