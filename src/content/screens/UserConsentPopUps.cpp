/*
 * Builds the consent pop-ups as templates and publishes them through a settings asset.
 * RegisterUserConsentPopUps first checks whether a filled asset is already registered, then builds
 * an empty canvas, a holder with the two pop-ups, and the settings that point to them. BuildPopUp
 * lays out one pop-up and gives it an AUserConsentPopup; each button gets a
 * UserConsentAnswerButton that closes that pop-up with a fixed answer. The asset is registered
 * last, once its fields are set.
 */
#include "content/screens/UserConsentPopUps.h"

#include <memory>
#include <string>

#include "content/screens/ScreenParts.h"
#include "content/screens/UserConsentAnswerButton.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "services/common/ServiceAssets.h"
#include "services/consent/AUserConsentPopup.h"
#include "services/consent/UserConsentSettings.h"

namespace content {

namespace {

using OrvModules::UserConsent::AUserConsentPopup;
using OrvModules::UserConsent::EConsent;
using OrvModules::UserConsent::UserConsentSettings;

// Over every screen of the game, the fader included: the module opens it on its own.
constexpr int ConsentSortingOrder = 90;
constexpr engine::Vector2 WindowSize{900.0f, 900.0f};

// One button of a pop-up: its object name, its caption, the answer it gives, its horizontal offset
// from the window's middle and its colour.
struct AnswerDef {
    const char* name;
    const char* text;
    EConsent answer;
    float x;
    engine::Color color;
};

void AddAnswerButton(engine::Transform& window, AUserConsentPopup& popup, const AnswerDef& def) {
    engine::Button& button = screens::AddButton(
        window, def.name, def.text,
        engine::Placement::At({def.x, 90.0f}, {340.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}), def.color);
    // The answer is stored in a component on the button itself, so the listener needs no arguments
    // and lives on the same object as the button.
    auto& answer = button.GetGameObject().AddComponent<UserConsentAnswerButton>(&popup, def.answer);
    button.OnClick().AddListener(answer, &UserConsentAnswerButton::Click);
}

// A dimmed full-screen background that takes every tap, and a window with a title, a text and the answers.
engine::GameObject& BuildPopUp(engine::Transform& holder, const std::string& name, const std::string& title,
                               const std::string& text, std::initializer_list<AnswerDef> answers) {
    engine::RectTransform& root =
        engine::UIBuilder::CreateElement(holder, name, engine::Placement::Stretch());
    engine::PanelDef dim;
    dim.name = "Background";
    dim.color = {0.0f, 0.05f, 0.12f, 0.7f};
    engine::UIBuilder::CreatePanel(root.GetTransform(), dim);

    engine::Transform& window = screens::AddWindow(root.GetTransform(), WindowSize).GetTransform();
    screens::AddTitle(window, title, WindowSize.x);
    screens::AddText(window, "Text", text,
                     engine::Placement::At({0.0f, 40.0f}, {WindowSize.x - 120.0f, 440.0f}));

    // The pop-up component must exist before the loop, since every answer button keeps a reference
    // to it.
    auto& popup = root.GetGameObject().AddComponent<AUserConsentPopup>();
    for (const AnswerDef& answer : answers) AddAnswerButton(window, popup, answer);
    return root.GetGameObject();
}

}  // namespace

void RegisterUserConsentPopUps(engine::Runtime& runtime) {
    services::ServiceAssets& assets = services::ServiceAssets::Current();
    // The cast gives null both when nothing is registered and when the asset is of another type.
    // Only settings that already have a canvas end the call, so a repeated call builds no second
    // set of templates; settings without a canvas are replaced at the end.
    if (auto registered =
            std::dynamic_pointer_cast<UserConsentSettings>(assets.Find(UserConsentSettings::ResourcePath))) {
        if (registered->m_canvas) return;
    }
    engine::Scene& templates = runtime.Templates();
    engine::CanvasDef canvasDef;
    canvasDef.name = "User Consent Canvas";
    canvasDef.sortingOrder = ConsentSortingOrder;
    engine::Canvas& canvas = engine::UIBuilder::CreateCanvas(templates, canvasDef);

    // The pop-ups are instantiated under a fresh copy of the canvas; here they wait under a holder of
    // their own so that the canvas template stays empty.
    engine::Canvas& holder = engine::UIBuilder::CreateCanvas(templates, {.name = "User Consent Pop-ups"});
    engine::GameObject& legalTerms =
        BuildPopUp(holder.GetTransform(), "PopUp Legal Terms", "Terms of Service",
                   "Please read and accept our Terms of Service and Privacy Policy to go on.",
                   {{"Button Terms Decline", "Decline", EConsent::DENY, -190.0f, screens::DeclineColor},
                    {"Button Terms Accept", "Accept", EConsent::ACCEPT, 190.0f, screens::AcceptColor}});
    engine::GameObject& personalizedAds =
        BuildPopUp(holder.GetTransform(), "PopUp Personalized Ads", "Personalised ads",
                   "May we show you ads that fit your interests? You can change your mind at any time.",
                   {{"Button Ads Deny", "No, thanks", EConsent::DENY, -190.0f, screens::DeclineColor},
                    {"Button Ads Allow", "Allow", EConsent::ACCEPT, 190.0f, screens::AcceptColor}});
    // Only the ads pop-up gets this third button. It reports CANCEL, which stays distinct from the
    // DENY of "No, thanks"; the legal terms can only be accepted or declined.
    engine::Button& close = screens::AddButton(
        *personalizedAds.GetTransform().Find("Window"), "Button Ads Close", "X",
        engine::Placement::At({-24.0f, -24.0f}, {96.0f, 96.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}),
        screens::DeclineColor);
    auto& cancel = close.GetGameObject().AddComponent<UserConsentAnswerButton>(
        personalizedAds.GetComponent<AUserConsentPopup>(), EConsent::CANCEL);
    close.OnClick().AddListener(cancel, &UserConsentAnswerButton::Click);

    auto settings = std::make_shared<UserConsentSettings>();
    settings->m_canvas = &canvas.GetGameObject();
    settings->m_legalTermsPopup = &legalTerms;
    settings->m_personalizedAdsPopup = &personalizedAds;
    // The tracker comes from the service assets rather than being made here, so it is looked up
    // before the new settings are registered.
    settings->m_tracker = assets.Get<OrvModules::UserConsent::UserConsentTracker>("UserConsentTracker");
    assets.Set(UserConsentSettings::ResourcePath, settings);
}

}  // namespace content
