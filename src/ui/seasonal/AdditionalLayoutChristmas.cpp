/*
 * Draws the seasonal screen from two player counters, the gifts received and the balls collected,
 * and opens the gift box when a gift is due. DefineState is the centre: it runs on opening and
 * after the gift box has closed, redraws the tree and bar, and may start the delayed opening. The
 * handle _giftBoxRoutine marks a pending wait and with it a raised blocker, so whoever clears the
 * handle also lowers the blocker.
 */
#include "ui/seasonal/AdditionalLayoutChristmas.h"

#include "app/holders/ChristmasData.h"
#include "app/holders/ChristmasDataSingleton.h"
#include "app/player/AccessorPlayerData.h"
#include "core/events/EventsHolderAdditionalLayouts.h"
#include "core/events/EventsHolderBlocker.h"
#include "core/events/EventsHolderLayouts.h"
#include "engine/scene/Objects.h"
#include "ui/layouts/ControllerAdditionalLayouts.h"
#include "ui/seasonal/BallChristmas.h"
#include "ui/seasonal/SeasonalProgress.h"

void AdditionalLayoutChristmas::SubscribeToEvents() {
    AdditionalLayoutAbstract::SubscribeToEvents();
    EventsHolderAdditionalLayouts::OnOpenLayoutChristmas.Subscribe(this,
                                                                   &AdditionalLayoutChristmas::OpenLayout);
    EventsHolderLayouts::OnClosedLayoutChristmasGiftBox.Subscribe(this,
                                                                  &AdditionalLayoutChristmas::DefineState);
}

void AdditionalLayoutChristmas::OpenLayout() {
    AdditionalLayoutAbstract::OpenLayout();
    ShowBackground();
    // Comes after the base opening, since DefineState starts the gift-box wait only on an active
    // object.
    DefineState();
}

void AdditionalLayoutChristmas::ClickBackground() {}

void AdditionalLayoutChristmas::Initialize() {
    AdditionalLayoutAbstract::Initialize();
    // Data that is already set wins; otherwise the holder's is taken if it has any, and the loaded
    // asset if not.
    if (_christmasData != nullptr) return;
    const ChristmasDataSingleton* holder = engine::FindObjectOfType<ChristmasDataSingleton>(true);
    _christmasData = holder != nullptr && holder->ChristmasData != nullptr ? holder->ChristmasData
                                                                           : DataAsset::Load<ChristmasData>();
}

void AdditionalLayoutChristmas::OnDisable() {
    AdditionalLayoutAbstract::OnDisable();
    // The wait for the gift box ends with the screen: its blocker must not stay up.
    if (!_giftBoxRoutine) return;
    _giftBoxRoutine = {};
    EventsHolderBlocker::DeactivateBlocker();
}

const std::vector<int>& AdditionalLayoutChristmas::Thresholds() const {
    // The function returns a reference, so the empty list for missing data has to outlive the
    // call.
    static const std::vector<int> none;
    return _christmasData != nullptr ? _christmasData->LevelsAmountsBalls : none;
}

void AdditionalLayoutChristmas::DefineTree() {
    const int received = AccessorPlayerData::LevelOfGiftReceived();
    if (engine::GameObject* lights = _lightsContainer.Get()) {
        const engine::Transform& container = lights->GetTransform();
        // With 3 gifts received, children 0, 1 and 2 are on and the rest off; more gifts than
        // children simply turns all on.
        for (size_t i = 0; i < container.ChildCount(); ++i)
            container.GetChild(i).GetGameObject().SetActive(static_cast<int>(i) < received);
    }
    if (engine::GameObject* balls = _ballsContainer.Get()) {
        const engine::Transform& container = balls->GetTransform();
        for (size_t i = 0; i < container.ChildCount(); ++i) {
            // Ornaments are switched between lit and unlit rather than shown and hidden. A child
            // without the component is skipped but still uses up its index.
            if (auto* ball = container.GetChild(i).GetGameObject().GetComponent<BallChristmas>())
                ball->SetLit(static_cast<int>(i) < received);
        }
    }
}

void AdditionalLayoutChristmas::DefineState() {
    DefineTree();
    const SeasonalProgress progress = SeasonalProgress::Of(
        Thresholds(), AccessorPlayerData::LevelOfGiftReceived(), AccessorPlayerData::AmountBallsCollected());
    SetProgress(progress.fill);
    if (engine::UILabel* label = _progressAmount.Get()) label->SetText(progress.label);
    // The bar and label are drawn even when no wait starts. A pending wait is not doubled, which
    // would raise the blocker twice, and the closing event can also arrive while the screen is
    // inactive.
    if (!progress.giftDue || _giftBoxRoutine || !GetGameObject().ActiveInHierarchy()) return;
    EventsHolderBlocker::ActivateBlocker();
    _giftBoxRoutine = StartCoroutine(OpenGiftBoxLater());
}

engine::Routine AdditionalLayoutChristmas::OpenGiftBoxLater() {
    co_await engine::WaitForSeconds(GiftBoxDelay);
    // Cleared before the box opens, so that a later OnDisable does not lower the blocker a second
    // time and the next DefineState can start a new wait.
    _giftBoxRoutine = {};
    EventsHolderBlocker::DeactivateBlocker();
    EventsHolderAdditionalLayouts::OpenLayoutChristmasGiftBox();
}

void AdditionalLayoutChristmas::SetProgress(float fill) {
    if (engine::Image* image = _progressFill.Get()) image->SetFillAmount(fill);
}

void AdditionalLayoutChristmas::ClickButtonInformation() {
    HideLayout();
    ControllerAdditionalLayouts::SetActionOpenPopUpLayoutChristmas();
}
