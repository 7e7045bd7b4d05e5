/*
 * Reports consent pop-ups being shown and answered as analytics events. Both methods fill the
 * shared eventData and then call Report, which sends it to the Amplitude endpoint.
 */
#include "services/consent/UserConsentTracker.h"

#include <algorithm>
#include <cctype>

#include "services/consent/AnalyticsEvents_UserConsent.h"

namespace OrvModules::UserConsent {

using E = AnalyticsEvents_UserConsent;

void UserConsentTracker::TrackPopupShown(const std::string& areaName) {
    eventData.Clear();
    eventData.Add(E::NAME, areaName);
    eventData.Add(E::SCREEN_STAGE, 0);
    Report(E::POPUP_SCREEN_SHOWN);
}

void UserConsentTracker::TrackPopupClicked(const std::string& areaName, EConsent answer) {
    std::string button = NameOf(answer);
    // ACCEPT is reported as "accept". The unsigned char parameter matters because std::tolower is
    // undefined for negative values other than EOF.
    std::transform(button.begin(), button.end(), button.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The dictionary is reused between events; without clearing, a button from an earlier click
    // would remain in the next shown event.
    eventData.Clear();
    eventData.Add(E::NAME, areaName);
    eventData.Add(E::SCREEN_STAGE, 0);
    eventData.Add(E::BUTTON, button);
    Report(E::POPUP_SCREEN_CLICKED);
}

void UserConsentTracker::Report(const char* eventName) {
    TrackEvent(eventName, &eventData, Analytics::ETrackingEndpoint::AMPLITUDE);
}

}  // namespace OrvModules::UserConsent
