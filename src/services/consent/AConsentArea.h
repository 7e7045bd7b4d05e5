#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/events/Event.h"
#include "engine/async/Task.h"
#include "services/consent/UserConsentSettings.h"

namespace OrvModules::UserConsent {

// One consent area: a stored answer (1 or 0 under the area's key, its default when absent) and the pop-up
// that asks for it.
class AConsentArea {
public:
    AConsentArea(std::shared_ptr<UserConsentSettings> areaSettings, engine::Ref<engine::GameObject> popup);
    virtual ~AConsentArea() = default;
    AConsentArea(const AConsentArea&) = delete;
    AConsentArea& operator=(const AConsentArea&) = delete;

    Event<> onOpen;
    Event<> onClose;

    virtual std::string analyticsName() const = 0;
    virtual std::string logName() const = 0;
    virtual std::string playerPrefsKey() const = 0;
    virtual bool defaultConsent() const = 0;
    // Shows the pop-up, waits for its answer and applies it (CANCEL keeps the answer as it was).
    virtual engine::Task<> ShowPopupAsync();

    // Read from the store once, then held.
    bool consent();
    // Stores 1 or 0.
    void setConsent(bool value);
    void ResetConsent() { setConsent(defaultConsent()); }

protected:
    std::shared_ptr<UserConsentSettings> settings;
    std::shared_ptr<UserConsentTracker> m_tracker;
    engine::Ref<engine::GameObject> m_popup;
    std::optional<bool> m_cachedConsent;
};

}  // namespace OrvModules::UserConsent
