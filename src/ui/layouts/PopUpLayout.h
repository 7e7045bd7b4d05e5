#pragma once

#include "ui/layouts/PopUpLayoutAbstract.h"

// A pop-up with nothing of its own: opened by whoever holds it.
class PopUpLayout : public PopUpLayoutAbstract {};
