#pragma once

#include "ui/menu/MenuLayout.h"

// The settings page's script: its sound and music buttons flip the stored switches.
class MenuLayoutSettings final : public MenuLayout {
public:
    void ChangeStateSound();
    void ChangeStateMusic();
};
