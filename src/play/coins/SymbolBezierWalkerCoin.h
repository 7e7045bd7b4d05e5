#pragma once

#include "play/coins/SymbolBezierWalker.h"

// A flying coin: on arrival the top panel's coin icon plays its reaction before the coin and its path go. The
// coin count is not changed here.
class SymbolBezierWalkerCoin final : public SymbolBezierWalker {
public:
    SymbolBezierWalkerCoin() = default;
    SymbolBezierWalkerCoin(const SymbolBezierWalkerCoin&) = default;

    void DestroySymbolAnimation() override;
};
