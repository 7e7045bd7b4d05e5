#pragma once

#include <memory>

#include "app/assets/AssetHolder.h"
#include "app/score/ScoreForObjectsScriptObj.h"

// The one holder of the score table; read through AccessorScoreForObjectData.
class ScoreForObjectDataSingleton
    : public AssetHolder<ScoreForObjectDataSingleton, ::ScoreForObjectsScriptObj> {
public:
    using AssetHolder::AssetHolder;

    // Logs an error when the holder has no asset.
    void OnEnable() override;

    // Throws when the holder has no asset.
    int GetScoreForObject(PrefabName objectId) const;

    const std::shared_ptr<::ScoreForObjectsScriptObj>& ScoreForObjectsScriptObj() const {
        return HeldAsset();
    }
};
