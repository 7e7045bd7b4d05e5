#pragma once

#include <string>

#include "core/events/Event.h"

// A data asset with one instance event: an object was removed, named by its text id.
class CommonObjectEventHolder {
public:
    Event<std::string /*objectId*/> OnCommonObjectRemoved;

    void CommonObjectRemovedMethod(const std::string& objectId) { OnCommonObjectRemoved.Raise(objectId); }
};
