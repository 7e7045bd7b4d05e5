#pragma once

#include "core/singleton/Singleton.h"

// The level editor's input front; nothing is built on it yet.
class ButtonInputEditor : public Singleton<ButtonInputEditor> {};
