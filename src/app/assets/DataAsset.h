#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/scene/Object.h"

// Base of the game's data assets (settings, tables, player data): plain objects made from their authoring
// data, shared by every component that refers to them, living as long as the run keeps them. They are engine
// objects only so that bus handlers bound to them are dropped once they are gone.
class DataAsset : public engine::Object {
public:
    // Runs once, when the asset is loaded: read resources, create named events, subscribe handlers.
    virtual void OnEnable() {}

    // Makes an asset from its authoring data (the constructor's arguments) and loads it, as the engine does
    // when the first scene that refers to it opens.
    template <class T, class... Args>
    static std::shared_ptr<T> Load(Args&&... args) {
        auto asset = std::make_shared<T>(std::forward<Args>(args)...);
        asset->OnEnable();
        return asset;
    }

protected:
    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
};

// The asset a holder component refers to; a holder without it is a wiring fault that ends the caller.
template <class T>
T& RequireAsset(const std::shared_ptr<T>& asset, const char* holderName) {
    if (asset == nullptr) {
        throw std::logic_error(std::string(holderName) +
                               " has no asset: someone appeals to it before it's ready");
    }
    return *asset;
}
