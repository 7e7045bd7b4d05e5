/*
 * Holds what is known of one user between runs, as plain public fields that the tracker and its
 * session logic change in place. Some values are fixed when the record is created, others count
 * sessions and time, and the rest describe the current or last session. JsonFields names them for
 * the JSON text, and Populate copies a part of them into user properties.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/io/JsonRecord.h"
#include "services/analytics/AUserData.h"

namespace OrvModules::Analytics {

// The session tracker's record: the user's cohort and session counters, stored under
// "AnalyticsModule_User_Data". Dates are packed 64-bit dates (services::DateTime::ToBinary), all UTC.
class AnalyticsUserData : public AUserData {
public:
    std::string appName;
    std::string deviceId;
    std::string deviceType;  // "tab" or "phone"
    // Empty until the tracker's SetIDFA_GAID fills it.
    std::string idfa_gaid;
    // Creation time of the record; with 0 the session logic sets daysAfterInstall to 0.
    std::int64_t cohortDateTime = 0;
    std::string cohortDay;  // "yyyy-MM-dd"
    std::int32_t cohortDayNumber = 0;
    std::int32_t cohortYearNumber = 0;
    std::int32_t cohortWeekday = 0;  // Monday 1 to Sunday 7
    std::int32_t cohortWeekNumber = 0;
    std::string startVersion;
    std::string appVersion;
    std::int32_t sessionCount = 0;
    // Back to 1 when a session starts on another UTC day than the one before.
    std::int32_t sessionDuringDayCount = 0;
    // Full 24-hour spans since cohortDateTime, refreshed only at a session start.
    std::int32_t daysAfterInstall = 0;
    // Goes up when a session starts on another UTC day than the last; the creation day is not
    // counted.
    std::int32_t activeDaysAfterInstall = 0;
    std::int32_t timeSpentInGame = 0;  // seconds
    // UTC date on which install parameters last arrived; empty in a new record.
    std::string installParamChanged;
    // Set for a new record and cleared once LAUNCH_FIRST_TIME has been reported.
    bool isNewUser = false;
    // Start of the latest session, or the creation time before the first; session_time is measured
    // from it.
    std::int64_t lastSessionDateTime = 0;
    // Has a meaning only with hasPausedTime set, and may belong to an older session.
    std::int64_t pauseSessionDateTime = 0;
    // Stored, so a session cut off with the process is still open at the next start and is closed
    // then.
    bool hasOpenSession = false;
    // Refreshed before each tracked event; serves as the session's end when no pause fits.
    std::int64_t lastSeen = 0;
    bool hasPausedTime = false;

    // Fills a new record for the current UTC time, the application and the device.
    void InitializeUserData() override;
    // Logs the first failing check.
    bool IsValid() const override;
    void Populate(AnalyticsDictionary& userProperties) const override;
    std::string ToJson() const override { return engine::JsonRecord::WriteText(*this); }
    // Identifiers are shown redacted.
    std::string ToString() const override;

    // "tab" above a diagonal of 7 inches, otherwise "phone".
    static std::string DeviceTypeFor(float width, float height, float dpi);

    // A new field must be listed here to become part of the JSON. The texts are the stored names,
    // so renaming one cuts the field off from records already saved.
    static constexpr auto JsonFields() {
        using R = AnalyticsUserData;
        return std::make_tuple(
            engine::JsonField("playerPrefsKey", &R::playerPrefsKey),
            engine::JsonField("appName", &R::appName), engine::JsonField("deviceId", &R::deviceId),
            engine::JsonField("deviceType", &R::deviceType), engine::JsonField("idfa_gaid", &R::idfa_gaid),
            engine::JsonField("cohortDateTime", &R::cohortDateTime),
            engine::JsonField("cohortDay", &R::cohortDay),
            engine::JsonField("cohortDayNumber", &R::cohortDayNumber),
            engine::JsonField("cohortYearNumber", &R::cohortYearNumber),
            engine::JsonField("cohortWeekday", &R::cohortWeekday),
            engine::JsonField("cohortWeekNumber", &R::cohortWeekNumber),
            engine::JsonField("startVersion", &R::startVersion),
            engine::JsonField("appVersion", &R::appVersion),
            engine::JsonField("sessionCount", &R::sessionCount),
            engine::JsonField("sessionDuringDayCount", &R::sessionDuringDayCount),
            engine::JsonField("daysAfterInstall", &R::daysAfterInstall),
            engine::JsonField("activeDaysAfterInstall", &R::activeDaysAfterInstall),
            engine::JsonField("timeSpentInGame", &R::timeSpentInGame),
            engine::JsonField("installParamChanged", &R::installParamChanged),
            engine::JsonField("isNewUser", &R::isNewUser),
            engine::JsonField("lastSessionDateTime", &R::lastSessionDateTime),
            engine::JsonField("pauseSessionDateTime", &R::pauseSessionDateTime),
            engine::JsonField("hasOpenSession", &R::hasOpenSession),
            engine::JsonField("lastSeen", &R::lastSeen),
            engine::JsonField("hasPausedTime", &R::hasPausedTime));
    }
};

}  // namespace OrvModules::Analytics
