/*
 * Subscribes a handler to the static event of AScriptableTracker<> for as long as the object lives
 * and copies what arrives into a public list, in order of arrival. Tests read that list through
 * Names and Value, or clear it to look only at what follows. The handler captures this, so the
 * object must stay where it was built.
 */
#pragma once

#include <string>
#include <vector>

#include "services/analytics/AScriptableTracker.h"

namespace services_test {

// Records every report of the trackers of the running runtime, the way the analytics module receives them.
class EventRecorder {
public:
    struct Report {
        std::string name;
        OrvModules::Analytics::AnalyticsDictionary data;
        OrvModules::Analytics::ETrackingEndpoint endPoint;
    };

    EventRecorder()
        : _handler([this](const std::string& name, const OrvModules::Analytics::AnalyticsDictionary* data,
                          OrvModules::Analytics::ETrackingEndpoint endPoint) {
              // A report without data is stored with an empty dictionary, so readers need no null
              // check.
              reports.push_back(
                  {name, data ? *data : OrvModules::Analytics::AnalyticsDictionary{}, endPoint});
          }) {
        OrvModules::Analytics::AScriptableTracker<>::onEventTracked().Subscribe(_handler);
    }
    // Made and dropped within one run.
    ~EventRecorder() { OrvModules::Analytics::AScriptableTracker<>::onEventTracked().Unsubscribe(_handler); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Report& report : reports) names.push_back(report.name);
        return names;
    }
    template <class T>
    T Value(std::size_t index, const char* key) const {
        // The report must have the key, and T must be the exact type stored; a wrong index or type
        // throws.
        return std::get<T>(*reports.at(index).data.Find(key));
    }

    std::vector<Report> reports;

private:
    OrvModules::Analytics::AScriptableTracker<>::EventReport::Handler _handler;
};

}  // namespace services_test
