#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/assets/DataAsset.h"
#include "app/score/ScoreJsonData.h"
#include "core/kinds/PrefabName.h"

// The score table: the score of one object per kind, the multiplier and the score per move left. Loading
// reads the score-table text; the table is built from it once the start-up waiting list runs (by then the
// kind names can be turned into kinds). Until then the asset's own stored multiplier and per-move score apply
// and every kind scores 0.
class ScoreForObjectsScriptObj : public DataAsset {
public:
    static constexpr const char* DefaultDirectoryPath = "Settings";
    static constexpr const char* DefaultFileName = "ScoreForObjects";

    struct ObjectScoreData {
        PrefabName _objectId = PrefabName::Non;
        int _score = 0;
    };

    explicit ScoreForObjectsScriptObj(std::string directoryPath = DefaultDirectoryPath,
                                      std::string fileName = DefaultFileName);

    // Reads the text over the defaults (1.1, 200, no kind scores) and hands the record on.
    void OnEnable() override;

    // Keeps the record and builds the table from it when the start-up waiting list runs (at once when it
    // ran).
    void InsertDataContainerWhenPrefabNameIsReady(ScoreJsonData container);
    // Builds the table from the waiting record. An entry whose kind name names no kind, or names a kind a
    // second time, is left out with a logged error; the others are taken in the text's order.
    void InsertDataContainer();

    // The score of one object of the kind; 0 for a kind without an entry.
    int GetScoreForObject(PrefabName objectId) const;

    const std::string& DirectoryPath() const { return _directoryPath; }
    const std::string& FileName() const { return _fileName; }
    const std::map<PrefabName, int>& ScoreForObjectData() const { return _scoreForObjectData; }
    // The table as pairs, in the order of the text's entries.
    const std::vector<ObjectScoreData>& ObjectScores() const { return _objectScoreData; }
    float ScoreMultiplier() const { return _scoreMultiplier; }
    void SetScoreMultiplier(float value) { _scoreMultiplier = value; }
    int ScorePerMove() const { return _scorePerMove; }
    void SetScorePerMove(int value) { _scorePerMove = value; }

private:
    std::string _directoryPath;
    std::string _fileName;
    float _scoreMultiplier;
    int _scorePerMove;
    std::vector<ObjectScoreData> _objectScoreData;
    std::map<PrefabName, int> _scoreForObjectData;
    ScoreJsonData _scoreJsonData;
    ScoreJsonData _containerBuffer;
};
