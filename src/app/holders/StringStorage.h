#pragma once

#include <memory>

#include "app/holders/TagDataHolder.h"
#include "core/singleton/Singleton.h"

// The one holder of the layer data; every reader reaches TagDataHolder through it.
class StringStorage : public Singleton<StringStorage> {
public:
    StringStorage() = default;
    explicit StringStorage(std::shared_ptr<::TagDataHolder> tagDataHolder)
        : _tagDataHolder(std::move(tagDataHolder)) {}

    const std::shared_ptr<::TagDataHolder>& TagDataHolder() const { return _tagDataHolder; }
    void SetTagDataHolder(std::shared_ptr<::TagDataHolder> tagDataHolder) {
        _tagDataHolder = std::move(tagDataHolder);
    }

private:
    std::shared_ptr<::TagDataHolder> _tagDataHolder;
};
