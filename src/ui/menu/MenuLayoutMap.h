#pragma once

#include "ui/menu/MenuLayout.h"

// The map page's script.
class MenuLayoutMap final : public MenuLayout {};
