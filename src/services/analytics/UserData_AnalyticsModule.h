/*
 * Gathers the texts under which the session tracker's values appear among the user properties, as
 * compile-time constants used without an instance. A property is known by its text, so changing
 * one here makes a new property rather than renaming the old.
 */
#pragma once

namespace OrvModules::Analytics {

// The user-property keys of the session tracker's record.
struct UserData_AnalyticsModule {
    static constexpr const char* APP = "app";
    static constexpr const char* UUID = "uuid";
    static constexpr const char* IDFA_GAID = "idfa_gaid";
    static constexpr const char* COHORT_DAY = "cohort_day";
    static constexpr const char* COHORT_DAY_NUMBER = "cohort_day_number";
    static constexpr const char* COHORT_YEAR_NUMBER = "cohort_year_number";
    static constexpr const char* COHORT_WEEKDAY = "cohort_weekday";
    static constexpr const char* COHORT_WEEK_NUMBER = "cohort_week_number";
    static constexpr const char* START_VERSION = "start_version";
    static constexpr const char* DEVICE_TYPE = "device_type";
    static constexpr const char* APP_VERSION = "app_version";
    static constexpr const char* SESSION = "session";
    static constexpr const char* DAYS_AFTER_INSTALL = "days_after_install";
    static constexpr const char* ACTIVE_DAYS_AFTER_INSTALL = "active_days_after_install";
    static constexpr const char* TIME_SPENT_IN_GAME = "time_spent_in_game";
    static constexpr const char* ANALYTICS_MODULE_VERSION = "analytics_module_version";
    static constexpr const char* INSTALL_PARAM_CHANGED = "install_param_changed";

    // A value to go with the ANALYTICS_MODULE_VERSION key, not a key itself, so it must not be
    // used to look a property up.
    static constexpr const char* ANALYTICS_MODULE_VERSION_VALUE = "2.7.0";
};

}  // namespace OrvModules::Analytics
