#pragma once

#include <memory>

#include "core/singleton/Singleton.h"
#include "level/LevelDataScripObj.h"

// The game's two level records: the current level (the one being played, filled on prepare-level) and the
// inspected level (the one the pre-level pop-ups show). Both are data assets that live for the whole run;
// every load replaces their content, never the records themselves, so references to them stay valid.
class LevelStorage : public Singleton<LevelStorage> {
public:
    LevelStorage();

    const std::shared_ptr<LevelDataScripObj>& CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(std::shared_ptr<LevelDataScripObj> level);
    const std::shared_ptr<LevelDataScripObj>& InspectedLevel() const { return _inspectedLevel; }
    void SetInspectedLevel(std::shared_ptr<LevelDataScripObj> level);

private:
    // Editor-set; a fresh record stands in until content assigns one, so neither is ever null.
    std::shared_ptr<LevelDataScripObj> _currentLevel;
    std::shared_ptr<LevelDataScripObj> _inspectedLevel;
};
