#pragma once

#include "ui/elements/Element.h"

// The base of every screen element that takes part in canvas initialisation (see CanvasManagerAbstract).
//
// Lifecycle: the element's canvas manager runs DefineInBuild once, at start-up. An element not included in
// the build is deactivated for good and never subscribes anything. An included one runs Initialize, whose
// SubscribeToEvents makes the subscriptions that must reach it even while it is inactive (chiefly the events
// that open it); they are never undone. From then on, each time the element's object becomes active its
// enabling handler runs SubscribeToEventsAfterEnable, and each time it becomes inactive its disabling handler
// runs UnsubscribeFromEventsBeforeDisable: subclasses pair the two. Subclasses that override Initialize or
// the handlers call the base first.
class CanvasElementAbstract : public Element {
public:
    enum class IncludedInBuild { Yes = 0, No = 1 };

    CanvasElementAbstract() = default;
    explicit CanvasElementAbstract(IncludedInBuild includedInBuild) : _includedInBuild(includedInBuild) {}

    // Runs once, from the canvas manager.
    virtual void Initialize();
    // Permanent subscriptions, made by Initialize.
    virtual void SubscribeToEvents() {}
    void OnEnable() override;
    virtual void SubscribeToEventsAfterEnable() {}
    void OnDisable() override;
    virtual void UnsubscribeFromEventsBeforeDisable() {}

    bool CheckIfIncludedToBuild() const { return _includedInBuild == IncludedInBuild::Yes; }
    // Included: Initialize; excluded: Disable.
    void DefineInBuild();

    IncludedInBuild GetIncludedInBuild() const { return _includedInBuild; }
    void SetIncludedInBuild(IncludedInBuild includedInBuild) { _includedInBuild = includedInBuild; }

protected:
    CanvasElementAbstract(const CanvasElementAbstract&) = default;

    IncludedInBuild _includedInBuild = IncludedInBuild::Yes;
};
