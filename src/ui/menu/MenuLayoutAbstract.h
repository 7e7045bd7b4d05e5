#pragma once

#include "engine/scene/Component.h"

// The script of a main-menu page: SubscribeToEvents when enabled, UnsubscribeFromEvents when disabled.
class MenuLayoutAbstract : public engine::Component {
public:
    void OnEnable() override;
    virtual void SubscribeToEvents() {}
    void OnDisable() override;
    virtual void UnsubscribeFromEvents() {}

protected:
    MenuLayoutAbstract() = default;
    MenuLayoutAbstract(const MenuLayoutAbstract&) = default;
};
