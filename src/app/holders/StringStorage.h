#pragma once

#include <memory>

#include "app/assets/AssetHolder.h"
#include "app/holders/TagDataHolder.h"

// The one holder of the layer data; every reader reaches TagDataHolder through it.
class StringStorage : public AssetHolder<StringStorage, ::TagDataHolder> {
public:
    using AssetHolder::AssetHolder;

    const std::shared_ptr<::TagDataHolder>& TagDataHolder() const { return HeldAsset(); }
    void SetTagDataHolder(std::shared_ptr<::TagDataHolder> tagDataHolder) {
        SetHeldAsset(std::move(tagDataHolder));
    }
};
