#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

// The score-table text: the multiplier of the score formula, the score of each move left at a win, and the
// score of one object of each kind that scores (named by the kind's member name).
struct ScoreJsonData {
    struct ScoreForObjectData {
        std::string _objectId;
        int _value = 0;

        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("_objectId", &ScoreForObjectData::_objectId),
                                   engine::JsonField("_value", &ScoreForObjectData::_value));
        }
    };

    float _scoreMultiplier = 1.1f;
    int _scorePerMove = 200;
    std::vector<ScoreForObjectData> _scoreForObjectData;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("_scoreMultiplier", &ScoreJsonData::_scoreMultiplier),
                               engine::JsonField("_scorePerMove", &ScoreJsonData::_scorePerMove),
                               engine::JsonField("_scoreForObjectData", &ScoreJsonData::_scoreForObjectData));
    }
};

