/*
 * Decides whether a stored record can be used and prepares a new one when it cannot. A record that
 * failed to parse is refused before IsValid is asked, since it may be only partly filled.
 */
#include "services/analytics/UserDataLoader.h"

#include "services/analytics/AnalyticsDebug.h"

namespace OrvModules::Analytics {

bool UserDataLoader::Accept(bool parsed, const AUserData& record) {
    if (!parsed) {
        AnalyticsDebug::LogError("Old user, but serialization failed!");
        return false;
    }
    if (record.IsValid()) return true;
    AnalyticsDebug::LogError("Old user, but data is not valid!\nuserData: " + record.ToString());
    return false;
}

void UserDataLoader::Initialize(AUserData& record, const std::string& key) {
    record.InitializeUserData();
    record.playerPrefsKey = key;
    record.Save();
    AnalyticsDebug::Log("Creating new user (" + key + ")\n" + record.ToString());
}

}  // namespace OrvModules::Analytics
