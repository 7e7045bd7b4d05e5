#pragma once

#include <memory>

#include "app/score/ScoreForObjectsScriptObj.h"
#include "core/singleton/Singleton.h"

// The one holder of the score table; read through AccessorScoreForObjectData.
class ScoreForObjectDataSingleton : public Singleton<ScoreForObjectDataSingleton> {
public:
    ScoreForObjectDataSingleton() = default;
    explicit ScoreForObjectDataSingleton(std::shared_ptr<::ScoreForObjectsScriptObj> asset)
        : _scoreForObjectsScriptObj(std::move(asset)) {}

    // Logs an error when the holder has no asset.
    void OnEnable() override;

    // Throws when the holder has no asset.
    int GetScoreForObject(PrefabName objectId) const;

    const std::shared_ptr<::ScoreForObjectsScriptObj>& ScoreForObjectsScriptObj() const {
        return _scoreForObjectsScriptObj;
    }

private:
    std::shared_ptr<::ScoreForObjectsScriptObj> _scoreForObjectsScriptObj;
};
