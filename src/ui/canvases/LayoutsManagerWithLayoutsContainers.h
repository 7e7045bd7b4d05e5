#pragma once

#include "ui/canvases/CanvasManagerAbstract.h"

// A canvas of layout containers; it keeps the state it was built with.
class LayoutsManagerWithLayoutsContainers : public CanvasManagerAbstract {};
