#pragma once

#include "services/common/TaggedLog.h"

namespace OrvModules::Analytics {

inline constexpr char AnalyticsModuleTag[] = "<color=#00B6FF>[Analytics Module] </color>";

// The analytics module's log.
using AnalyticsDebug = services::TaggedLog<AnalyticsModuleTag>;

}  // namespace OrvModules::Analytics
