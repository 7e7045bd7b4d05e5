#pragma once

#include <string>

#include "services/analytics/AnalyticsDictionary.h"

namespace OrvModules::Analytics {

// Base of a tracker's persisted record, stored as JSON (keys = field names, "playerPrefsKey" first) under
// its key in the key-value store. Each record type lists its fields in a static JsonFields() and writes
// itself through ToJson.
class AUserData {
public:
    virtual ~AUserData() = default;

    std::string playerPrefsKey;

    // Fills a record that was just made.
    virtual void InitializeUserData() = 0;
    virtual bool IsValid() const = 0;
    // Adds this record's user properties; a key already present is an error (AnalyticsDictionary::Add).
    virtual void Populate(AnalyticsDictionary& userProperties) const = 0;

    virtual std::string ToJson() const = 0;
    // The record's text form for the log: by default its type's name.
    virtual std::string ToString() const;

    // Writes the record under playerPrefsKey; the store is not flushed.
    void Save() const;

protected:
    AUserData() = default;
    AUserData(const AUserData&) = default;
    AUserData& operator=(const AUserData&) = default;
};

}  // namespace OrvModules::Analytics
