#pragma once

#include <memory>

#include "core/events/CommonObjectEventHolder.h"
#include "core/singleton/Singleton.h"

// Holds the common-object event asset for the scene.
class CommonObjectStorage : public Singleton<CommonObjectStorage> {
public:
    CommonObjectStorage() = default;
    CommonObjectStorage(const CommonObjectStorage&) = default;

    // Editor-set; null until content assigns it.
    const std::shared_ptr<::CommonObjectEventHolder>& CommonObjectEventHolder() const {
        return _commonObjectEventHolder;
    }
    void SetCommonObjectEventHolder(std::shared_ptr<::CommonObjectEventHolder> holder) {
        _commonObjectEventHolder = std::move(holder);
    }

private:
    std::shared_ptr<::CommonObjectEventHolder> _commonObjectEventHolder;
};
