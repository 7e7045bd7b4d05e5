#pragma once

#include "engine/runtime/DateTime.h"

// The game's progress and settings keep calendar dates as the engine counts them.
using DateTime = engine::DateTime;
using DateTimeKind = engine::DateTimeKind;
