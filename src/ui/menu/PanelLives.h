#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/panels/PanelSceneMainAbstract.h"

// The main view's lives panel: the lives and the time to the next life, "Full" when the lives are full, or
// the countdown of infinite lives with its icon. With no life left it offers the buy-lives pop-up; the short
// countdown label sits beside that button, the long one stands alone.
class PanelLives : public PanelSceneMainAbstract {
public:
    struct Parts {
        engine::Ref<engine::UILabel> textTimerShort;
        engine::Ref<engine::UILabel> textTimerLong;
        engine::Ref<engine::UILabel> textLivesAmount;
        engine::Ref<engine::GameObject> iconInfinity;
        engine::Ref<engine::GameObject> button;
    };

    PanelLives() = default;
    explicit PanelLives(Parts parts) : _parts(std::move(parts)) {}

    // The base enabling, then SetPanelState.
    void Enable() override;
    // SetPanelState on every lives refresh while enabled.
    void SubscribeToEventsAfterEnable() override;
    void UnsubscribeFromEventsBeforeDisable() override;

    void SetPanelState();
    // The buy button: the buy-lives pop-up, only while the button is shown.
    void OpenLayoutBuyLives();

    // s seconds as the panel writes them: "1h 0m", "59m 59s", "59s" (integer division toward zero).
    static std::string CountdownText(std::int64_t seconds);

private:
    void SetPanelWithButton();
    void SetPanelWithoutButton();
    void SetCountdown(std::int64_t seconds);
    // Into each countdown label that is shown.
    void SetTimerText(const std::string& text);

    Parts _parts;
};
