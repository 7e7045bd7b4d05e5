/*
 * Holds the two level records and refuses to replace either with null.
 */
#include "level/LevelStorage.h"

#include <stdexcept>

namespace {

// Runs before the assignment in the setters, so a null throws and the record held so far stays in
// place.
std::shared_ptr<LevelDataScripObj> Required(std::shared_ptr<LevelDataScripObj> level) {
    if (!level) throw std::invalid_argument("LevelStorage: a level record cannot be null");
    return level;
}

}  // namespace

LevelStorage::LevelStorage()
    : _currentLevel(std::make_shared<LevelDataScripObj>()),
      _inspectedLevel(std::make_shared<LevelDataScripObj>()) {}

void LevelStorage::SetCurrentLevel(std::shared_ptr<LevelDataScripObj> level) {
    _currentLevel = Required(std::move(level));
}

void LevelStorage::SetInspectedLevel(std::shared_ptr<LevelDataScripObj> level) {
    _inspectedLevel = Required(std::move(level));
}
