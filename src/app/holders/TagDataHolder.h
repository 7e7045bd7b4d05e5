#pragma once

#include <string>
#include <utility>

#include "app/assets/DataAsset.h"

// Physics-layer numbers and names that boosters, ropes, drop-down checkers and the pet read; reached through
// StringStorage. All of it is authoring data.
class TagDataHolder : public DataAsset {
public:
    struct Layers {
        std::string _explosionStopper;
        int _explosionStopperLayerId = 0;
        int _mainPhysicsLayerMask = 0;
        std::string _gameObjectSpriteRendererSortingLayerName;
        int _dropDownCheckerPhysicsLayerId = 0;
        std::string _dropDownCheckerSpriteRendererSortingLayerName;
        int _ropePhysicsLayerMainId = 0;
        int _ropePhysicsLayerSecondaryId = 0;
        std::string _ropeHawserSpriteRendererSortingLayer;
        int _ropeHawserSpriteRendererSortingOrder = 0;
        std::string _groundLayerName;
        int _groundLayerId = 0;
    };

    // Two constructors: g++ 12 rejects `= {}` for a nested struct with member initialisers.
    TagDataHolder() = default;
    explicit TagDataHolder(Layers layers) : _layers(std::move(layers)) {}

    // The layer whose objects stop a booster's rays.
    const std::string& ExplosionStopperLayerName() const { return _layers._explosionStopper; }
    int ExplosionStopperLayerId() const { return _layers._explosionStopperLayerId; }
    int MainPhysicsLayerId() const { return _layers._mainPhysicsLayerMask; }
    const std::string& GameObjectSpriteRendererSortingLayerName() const {
        return _layers._gameObjectSpriteRendererSortingLayerName;
    }
    // A drop-down goal object that touches an object on this layer is collected.
    int DropDownCheckerPhysicsLayerId() const { return _layers._dropDownCheckerPhysicsLayerId; }
    const std::string& DropDownCheckerSpriteRendererSortingLayerName() const {
        return _layers._dropDownCheckerSpriteRendererSortingLayerName;
    }
    int RopePhysicsLayerMainId() const { return _layers._ropePhysicsLayerMainId; }
    int RopePhysicsLayerSecondaryId() const { return _layers._ropePhysicsLayerSecondaryId; }
    const std::string& RopeHawserSpriteRendererSortingLayer() const {
        return _layers._ropeHawserSpriteRendererSortingLayer;
    }
    int RopeHawserSpriteRendererSortingOrder() const { return _layers._ropeHawserSpriteRendererSortingOrder; }
    const std::string& GroundLayerName() const { return _layers._groundLayerName; }
    int GroundLayerId() const { return _layers._groundLayerId; }

private:
    Layers _layers;
};
