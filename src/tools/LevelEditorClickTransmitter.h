#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "tools/ILevelEditorClickTransmitter.h"

// Meant to pass a screen piece's pointer events to subscribers; for now it only names its events and keeps
// its readiness. The handlers and subscriptions do nothing yet.
class LevelEditorClickTransmitter : public engine::Component, public ILevelEditorClickTransmitter {
public:
    void OnEnable() override;
    void OnDisable() override { _readyToUse = false; }

    // Stores the action, replacing an earlier one; it runs when the transmitter next becomes ready.
    void CallWhenReadyToUse(Action action) { _readyToUseCallAction = std::move(action); }
    void ReadyToUseCall();
    bool ReadyToUse() const { return _readyToUse; }
    ILevelEditorClickTransmitter& ILeReadyToUse() { return *this; }
    // Not built.
    [[noreturn]] IReadyToUse& GetIReadyToUse();

    const std::string& OnPointerClickInvokerName() const { return _onPointerClickInvokerName; }

    engine::GameObject& DriverGameObject() override { return GetGameObject(); }
    void OnDragSubscription(Action) override {}
    void OnEndDragSubscription(Action) override {}
    void OnBeginDragSubscription(Action) override {}
    void OnPointerClickSubscription(Action) override {}
    void OnPointerDownSubscription(Action) override {}
    void OnPointerUpSubscription(Action) override {}
    void OnPointerEnterSubscription(Action) override {}
    void OnPointerExitSubscription(Action) override {}

    void OnPointerClick(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerEnter(engine::PointerEventData&) override {}
    void OnPointerExit(engine::PointerEventData&) override {}

private:
    bool _readyToUse = false;
    Action _readyToUseCallAction;
    std::string _onBeginDragInvokerName;
    std::string _onDragInvokerName;
    std::string _onEndDragInvokerName;
    std::string _onPointerClickInvokerName;
    std::string _onPointerDownInvokerName;
    std::string _onPointerUpInvokerName;
    std::string _onPointerEnterInvokerName;
    std::string _onPointerExitInvokerName;
};
