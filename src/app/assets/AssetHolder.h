#pragma once

#include <memory>
#include <utility>

#include "core/singleton/Singleton.h"

// Base of the singleton components that hold one data asset for its readers (settings, score table, layer
// data):
//   class StringStorage : public AssetHolder<StringStorage, TagDataHolder> { ... };
// The asset is authoring data, shared with whoever else refers to it.
template <class Self, class Asset>
class AssetHolder : public Singleton<Self> {
public:
    AssetHolder() = default;
    explicit AssetHolder(std::shared_ptr<Asset> asset) : _asset(std::move(asset)) {}

protected:
    AssetHolder(const AssetHolder&) = default;

    const std::shared_ptr<Asset>& HeldAsset() const { return _asset; }
    void SetHeldAsset(std::shared_ptr<Asset> asset) { _asset = std::move(asset); }

private:
    std::shared_ptr<Asset> _asset;
};
