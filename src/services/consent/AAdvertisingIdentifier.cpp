/*
 * Serves the advertising identifier from the key-value store when the stored text passes IsValid,
 * and otherwise awaits the subclass's GetInternal.
 */
#include "services/consent/AAdvertisingIdentifier.h"

#include "engine/io/PlayerPrefs.h"

namespace OrvModules::UserConsent {

bool AAdvertisingIdentifier::IsValid(std::string_view identifier) {
    return identifier.find_first_not_of(" \t\r\n") != std::string_view::npos && identifier != INVALID;
}

engine::Task<std::string> AAdvertisingIdentifier::GetAsync() {
    std::string cached = engine::PlayerPrefs::GetString(PlayerPrefsKey);
    if (IsValid(cached)) co_return cached;
    engine::Task<std::string> fetching = GetInternal();
    std::string fetched = co_await fetching;
    // Even a rejected result is written, but IsValid turns it down on the next call, which fetches
    // again.
    engine::PlayerPrefs::SetString(PlayerPrefsKey, fetched);
    co_return fetched;
}

}  // namespace OrvModules::UserConsent
