#pragma once

#include "ui/elements/Element.h"

// A plain screen element.
class UIPanel : public Element {};
