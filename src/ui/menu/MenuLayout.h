#pragma once

#include "ui/menu/MenuLayoutAbstract.h"

// A page script with a follow-up for when the page goes away; the follow-up is spent either way.
class MenuLayout : public MenuLayoutAbstract {
public:
    enum class ActionsAfterDisabled { None = 0, OpenPopUpLayoutPrevious = 1 };

    MenuLayout() = default;
    MenuLayout(const MenuLayout&) = default;

    // Unsubscribes, then ActionAfterClosed.
    void OnDisable() override;
    // WithoutAction when no follow-up is set; the follow-up returns to None.
    void ActionAfterClosed();
    virtual void WithoutAction() {}
    void OpenPopUpLayoutPrevious() {}

    ActionsAfterDisabled ActionAfterDisabled() const { return _actionAfterDisabled; }
    void SetActionAfterDisabled(ActionsAfterDisabled action) { _actionAfterDisabled = action; }

private:
    ActionsAfterDisabled _actionAfterDisabled = ActionsAfterDisabled::None;
};
