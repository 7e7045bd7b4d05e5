#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"
#include "level/QelPlayableDataContainer.h"

namespace engine {
class GameObject;
}

// The catalogue's data as shipped in data/ ("PlayableObjectCatalogue"): one row per kind, in catalogue order,
// with the names of its templates (which content makes), its older ids, goal ids and spawn properties.
//
//   {"_playable": [{"_playableId": "BallBlue", "_prefabGameScene": "BallBlue", "_goalUiPrefab":
//   "BallBlueGoal",
//                   "_oldId": ["Ball_Blue"], "_goalId": ["blue"], "_explosinWillDestroy": true, ...}, ...]}
class PlayableObjectTable {
public:
    static constexpr std::string_view ResourcePath = "PlayableObjectCatalogue";

    struct Row {
        std::string _playableId;  // the kind's member name
        std::string _prefabGameScene;
        std::string _prefabUiIcon;
        std::string _prefabUiIconAnim;
        std::string _goalUiPrefab;
        std::vector<std::string> _oldId;
        std::vector<std::string> _goalId;
        bool _explosinWillDestroy = true;
        float _firstSpawnDelaySec = 0.0f;
        int _scoreForDestruction = 0;

        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("_playableId", &Row::_playableId),
                                   engine::JsonField("_prefabGameScene", &Row::_prefabGameScene),
                                   engine::JsonField("_prefabUiIcon", &Row::_prefabUiIcon),
                                   engine::JsonField("_prefabUiIconAnim", &Row::_prefabUiIconAnim),
                                   engine::JsonField("_goalUiPrefab", &Row::_goalUiPrefab),
                                   engine::JsonField("_oldId", &Row::_oldId),
                                   engine::JsonField("_goalId", &Row::_goalId),
                                   engine::JsonField("_explosinWillDestroy", &Row::_explosinWillDestroy),
                                   engine::JsonField("_firstSpawnDelaySec", &Row::_firstSpawnDelaySec),
                                   engine::JsonField("_scoreForDestruction", &Row::_scoreForDestruction));
        }
    };

    // A template by name, null when there is none.
    using TemplateLookup = std::function<engine::GameObject*(std::string_view name)>;

    // Throws engine::JsonRecordError for a damaged text and std::invalid_argument naming the row whose
    // _playableId is no member name.
    static std::vector<Row> Parse(std::string_view text);

    // The entries of the rows, in order, with their templates found by name; an empty name is no template.
    // Throws std::invalid_argument naming the kind and the template when a named template is missing.
    static std::vector<QelPlayableDataContainer> BuildEntries(const std::vector<Row>& rows,
                                                              const TemplateLookup& findTemplate);
};
