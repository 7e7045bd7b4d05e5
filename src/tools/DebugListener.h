#pragma once

#include "engine/scene/Component.h"

// Put on every debug object: it stays shown only while the game settings' debug mode is on.
class DebugListener : public engine::Component {
public:
    void Start() override;
};
