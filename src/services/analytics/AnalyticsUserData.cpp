/*
 * Fills, checks, exports and prints the user record. InitializeUserData sets the cohort,
 * application and device values of a new record, while the session logic later moves the counters
 * on. IsValid logs the reason when it rejects a record. Populate turns the record into user
 * properties but leaves out internal state such as the pause and last-seen times.
 */
#include "services/analytics/AnalyticsUserData.h"

#include <cmath>
#include <cstdio>

#include "engine/runtime/Application.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Screen.h"
#include "services/analytics/AnalyticsDebug.h"
#include "services/analytics/TimeProviders.h"
#include "services/analytics/UserData_AnalyticsModule.h"
#include "services/common/Redaction.h"

namespace OrvModules::Analytics {

namespace {

// Empty text counts as blank too, since the search finds no other character in it.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Returns false so that a check in IsValid can log and fail in one statement.
bool Invalid(const std::string& message) {
    AnalyticsDebug::LogError(message);
    return false;
}

}  // namespace

std::string AnalyticsUserData::DeviceTypeFor(float width, float height, float dpi) {
    // Written as a negation so that a NaN density, like a zero or negative one, gives "phone" and
    // never reaches the division.
    if (!(dpi > 0.0f)) return "phone";
    // Pixels over dots per inch give inches: 1536 x 2048 at 264 dpi is about 5.8 x 7.8, a diagonal
    // of 9.7, so "tab"; 1080 x 1920 at 400 dpi is 2.7 x 4.8, a diagonal of 5.5, so "phone".
    const float diagonal = std::sqrt((width / dpi) * (width / dpi) + (height / dpi) * (height / dpi));
    return diagonal > 7.0f ? "tab" : "phone";
}

void AnalyticsUserData::InitializeUserData() {
    const DateTime now = UtcNowProvider::Shared().time();
    // Both dates start equal, so a first session on the same UTC day does not count as a new
    // active day.
    lastSessionDateTime = cohortDateTime = now.ToBinary();
    cohortDay = now.DateString();
    cohortDayNumber = now.DayOfYear();
    cohortYearNumber = now.Year();
    cohortWeekday = now.IsoWeekday();
    cohortWeekNumber = now.WeekOfYearFirstDayMonday();

    appName = engine::Application::ProductName();
    // startVersion keeps the version the record was created with; appVersion is overwritten at
    // each session start.
    startVersion = appVersion = engine::Application::Version();
    deviceId = engine::Device::DeviceUniqueIdentifier();
    deviceType = DeviceTypeFor(static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()),
                               engine::Screen::Dpi());

    // sessionCount, sessionDuringDayCount and the open and pause flags are not touched here, so
    // they start from their defaults only in a fresh object.
    activeDaysAfterInstall = 0;
    timeSpentInGame = 0;
    isNewUser = true;
    installParamChanged.clear();
}

bool AnalyticsUserData::IsValid() const {
    if (IsBlank(appName)) return Invalid("appName is invalid");
    if (IsBlank(deviceId)) return Invalid("deviceId is invalid");
    if (IsBlank(cohortDay)) return Invalid("cohortDay is invalid");
    if (IsBlank(startVersion)) return Invalid("startVersion is invalid");
    if (cohortDayNumber <= 0) return Invalid("cohortDayNumber is invalid");
    if (cohortYearNumber <= 0) return Invalid("cohortYearNumber is invalid");
    if (IsBlank(appVersion)) return Invalid("appVersion is invalid");
    if (IsBlank(deviceType)) return Invalid("deviceType is invalid");
    // Zero passes, as a new record has no sessions until the first start.
    if (sessionCount < 0) return Invalid("session is invalid :: " + std::to_string(sessionCount));
    if (timeSpentInGame < 0)
        return Invalid("timeSpentInGame is invalid :: " + std::to_string(timeSpentInGame));
    return true;
}

void AnalyticsUserData::Populate(AnalyticsDictionary& userProperties) const {
    using K = UserData_AnalyticsModule;
    userProperties.Add(K::APP, appName);
    userProperties.Add(K::UUID, deviceId);
    // Can be empty: IsValid doesn't check it, and the tracker sets it separately.
    userProperties.Add(K::IDFA_GAID, idfa_gaid);
    userProperties.Add(K::COHORT_DAY, cohortDay);
    userProperties.Add(K::COHORT_DAY_NUMBER, cohortDayNumber);
    userProperties.Add(K::COHORT_YEAR_NUMBER, cohortYearNumber);
    userProperties.Add(K::COHORT_WEEKDAY, cohortWeekday);
    userProperties.Add(K::COHORT_WEEK_NUMBER, cohortWeekNumber);
    userProperties.Add(K::START_VERSION, startVersion);
    userProperties.Add(K::DEVICE_TYPE, deviceType);
    userProperties.Add(K::APP_VERSION, appVersion);
    userProperties.Add(K::SESSION, sessionCount);
    userProperties.Add(K::DAYS_AFTER_INSTALL, daysAfterInstall);
    userProperties.Add(K::ACTIVE_DAYS_AFTER_INSTALL, activeDaysAfterInstall);
    userProperties.Add(K::TIME_SPENT_IN_GAME, timeSpentInGame);
    userProperties.Add(K::ANALYTICS_MODULE_VERSION, std::string(K::ANALYTICS_MODULE_VERSION_VALUE));
}

std::string AnalyticsUserData::ToString() const {
    // A copy is needed because the JSON at the end prints the whole record: the identifiers must
    // be replaced in the object being written, while this one keeps the real ones.
    AnalyticsUserData shown = *this;
    shown.deviceId = services::Redact(deviceId);
    shown.idfa_gaid = services::Redact(idfa_gaid);
    return "[UserData] lastLoginDateTime:" + DateTime::FromBinary(lastSessionDateTime).ToString() + "\n" +
           "appName:" + appName + " | deviceId:" + shown.deviceId + " | cohortDay:" + cohortDay +
           " | cohortDayNumber:" + std::to_string(cohortDayNumber) +
           " | cohortYearNumber:" + std::to_string(cohortYearNumber) + " | startVersion:" + startVersion +
           "\n" + "appVersion:" + appVersion + " | deviceType:" + deviceType +
           " | session:" + std::to_string(sessionCount) +
           " | daysAfterInstall:" + std::to_string(daysAfterInstall) +
           " | timeSpentInGame:" + std::to_string(timeSpentInGame) + "\n\n" + shown.ToJson();
}

}  // namespace OrvModules::Analytics
