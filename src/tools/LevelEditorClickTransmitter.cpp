/*
 * Names a transmitter's eight pointer events and tracks its readiness. OnEnable and ReadyToUseCall
 * both set the flag before they run the stored action, so the action already finds the transmitter
 * ready.
 */
#include "tools/LevelEditorClickTransmitter.h"

#include <stdexcept>

#include "core/singleton/IReadyToUseExtention.h"

void LevelEditorClickTransmitter::OnEnable() {
    // The instance id keeps the names of transmitters apart: id 12 gives "OnDragInvokerName12".
    const std::string id = std::to_string(GetInstanceID());
    _onBeginDragInvokerName = "OnBeginDragInvokerName" + id;
    _onDragInvokerName = "OnDragInvokerName" + id;
    _onEndDragInvokerName = "OnEndDragInvokerName" + id;
    _onPointerClickInvokerName = "OnPointerClickInvokerName" + id;
    _onPointerDownInvokerName = "OnPointerDownInvokerName" + id;
    _onPointerUpInvokerName = "OnPointerUpInvokerName" + id;
    _onPointerEnterInvokerName = "OnPointerEnterInvokerName" + id;
    _onPointerExitInvokerName = "OnPointerExitInvokerName" + id;
    _readyToUse = true;
    // The action stays stored, so it runs again at each later enabling.
    if (_readyToUseCallAction) _readyToUseCallAction();
    (void)IReadyToUseExtention::IsReadyToUse(*this);
}

void LevelEditorClickTransmitter::ReadyToUseCall() {
    _readyToUse = true;
    if (_readyToUseCallAction) _readyToUseCallAction();
}

IReadyToUse& LevelEditorClickTransmitter::GetIReadyToUse() {
    throw std::logic_error("LevelEditorClickTransmitter::IReadyToUse is not implemented");
}
