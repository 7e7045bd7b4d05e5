#include "play/coins/SymbolBezierWalkerCoin.h"

#include "engine/runtime/Debug.h"
#include "ui/hud/PanelTopUIManager.h"

void SymbolBezierWalkerCoin::DestroySymbolAnimation() {
    // Without the top panel (or its icon) the coin still goes: a missing reaction loses nothing.
    PanelTopUIManager* panel = PanelTopUIManager::Instance();
    if (panel != nullptr && panel->GetCoinIcon() != nullptr) {
        panel->IncreaseCoinsAmount();
    } else {
        engine::Debug::LogWarning("SymbolBezierWalkerCoin: no coin icon to react to the arrival");
    }
    SymbolBezierWalker::DestroySymbolAnimation();
}
