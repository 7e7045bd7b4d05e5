#pragma once

#include "ui/canvases/CanvasManagerAbstract.h"

// The canvas of the screens behind everything (the home screen); it keeps the state it was built with.
class CanvasManagerBackLayouts : public CanvasManagerAbstract {};
