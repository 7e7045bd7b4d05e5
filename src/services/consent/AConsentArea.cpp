/*
 * Keeps one yes/no answer in the key-value store with a copy in memory, and runs the pop-up that
 * changes it. Showing goes from log, tracker and onOpen to creating the canvas and pop-up, waiting
 * for the close, storing the answer and raising onClose. Subclasses supply the key, default and
 * names.
 */
#include "services/consent/AConsentArea.h"

#include <stdexcept>

#include "engine/io/PlayerPrefs.h"
#include "engine/scene/Objects.h"
#include "services/consent/AUserConsentPopup.h"
#include "services/consent/UserConsentDebug.h"

namespace OrvModules::UserConsent {

// The tracker is read from the settings member because areaSettings has already been moved from;
// this relies on settings being declared before m_tracker.
AConsentArea::AConsentArea(std::shared_ptr<UserConsentSettings> areaSettings,
                           engine::Ref<engine::GameObject> popup)
    : settings(std::move(areaSettings)),
      m_tracker(settings ? settings->m_tracker : nullptr),
      m_popup(std::move(popup)) {}

bool AConsentArea::consent() {
    if (!m_cachedConsent) {
        // Only a stored 1 means yes. The default is held in memory but not written, so the key
        // stays absent until setConsent runs.
        m_cachedConsent = engine::PlayerPrefs::GetInt(playerPrefsKey(), defaultConsent() ? 1 : 0) == 1;
    }
    return *m_cachedConsent;
}

void AConsentArea::setConsent(bool value) {
    engine::PlayerPrefs::SetInt(playerPrefsKey(), value ? 1 : 0);
    m_cachedConsent = value;
}

engine::Task<> AConsentArea::ShowPopupAsync() {
    UserConsentDebug::Log(logName() + " shown");
    if (m_tracker) m_tracker->TrackPopupShown(analyticsName());
    onOpen.Raise();

    engine::GameObject* canvasTemplate = settings ? settings->m_canvas.Get() : nullptr;
    engine::GameObject* popupTemplate = m_popup.Get();
    if (canvasTemplate == nullptr || popupTemplate == nullptr) {
        UserConsentDebug::LogError(logName() + ": the pop-up's templates are missing");
        throw std::runtime_error(logName() + " pop-up cannot be shown: its templates are missing");
    }
    engine::GameObject& canvas = engine::Instantiate(*canvasTemplate);
    canvas.SetName("User Consent Canvas");
    // The pop-up is placed under the canvas, which is why the clean-up below destroys only the
    // canvas.
    engine::GameObject& popup = engine::Instantiate(*popupTemplate, &canvas.GetTransform());
    auto* popupComponent = popup.GetComponent<AUserConsentPopup>();
    if (popupComponent == nullptr) {
        engine::Destroy(canvas);
        throw std::runtime_error(logName() + " pop-up template carries no consent pop-up component");
    }
    // Either object may be destroyed during the wait, so both are reached through references that
    // are checked again afterwards, not through the raw pointers.
    const engine::Ref<engine::GameObject> canvasRef(&canvas);
    const engine::Ref<AUserConsentPopup> popupRef(popupComponent);
    engine::Task<> closed = popupComponent->WaitUntilClosed();
    co_await closed;

    // A pop-up destroyed before it answered counts as cancelled.
    const EConsent answer = popupRef ? popupRef->consent : EConsent::CANCEL;
    // CANCEL matches neither line, so nothing is written. The answer is stored before onClose is
    // raised, so its listeners already read the new value from consent().
    if (answer == EConsent::DENY) setConsent(false);
    if (answer == EConsent::ACCEPT) setConsent(true);
    UserConsentDebug::Log(logName() + " button pressed: " + NameOf(answer));
    if (m_tracker) m_tracker->TrackPopupClicked(analyticsName(), answer);
    if (engine::GameObject* shown = canvasRef.Get()) engine::Destroy(*shown);
    onClose.Raise();
}

}  // namespace OrvModules::UserConsent
