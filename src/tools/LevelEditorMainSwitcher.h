#pragma once

#include "engine/scene/Component.h"

// The level editor's main switch; nothing is built on it yet.
class LevelEditorMainSwitcher : public engine::Component {};
