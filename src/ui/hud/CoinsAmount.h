#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include "engine/ui/UILabel.h"

// The coins at the top of the game view, rewritten on every player-data update while shown.
class CoinsAmount : public engine::Component {
public:
    CoinsAmount() = default;
    explicit CoinsAmount(engine::UILabel* text) : _text(text) {}

    void OnEnable() override;
    void OnDisable() override;

    void UpdateText();
    // The coins count up through the player data; nothing to do here.
    void Increase() {}

    int IncrementCoinsAmountAfterCoinAnimation() const { return _incrementCoinsAmountAfterCoinAnimation; }

private:
    engine::Ref<engine::UILabel> _text;
    int _incrementCoinsAmountAfterCoinAnimation = 0;
};
