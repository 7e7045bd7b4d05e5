#pragma once

#include <stdexcept>
#include <string>

// A level text that cannot be used as it stands: the key path inside the text
// ("gameLevel.stageData[1].stageMin") and what is wrong with it. Loads and queries of a level throw it.
class LevelDataError : public std::runtime_error {
public:
    LevelDataError(std::string key, const std::string& problem)
        : std::runtime_error("key '" + key + "': " + problem), _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

private:
    std::string _key;
};
