#pragma once

#include <memory>

#include "app/player/IGoalIdCatalogue.h"

class PlayableObjectPrefabHolder;

// The object catalogue's goal ids as the player's progress reads them.
class CatalogueGoalIds final : public IGoalIdCatalogue {
public:
    explicit CatalogueGoalIds(std::shared_ptr<const PlayableObjectPrefabHolder> catalogue)
        : _catalogue(std::move(catalogue)) {}

    // None for a kind the catalogue lists without goal ids or does not list.
    std::vector<std::string> GetStringGoalIdArray(PrefabName objectId) const override;

private:
    std::shared_ptr<const PlayableObjectPrefabHolder> _catalogue;
};
