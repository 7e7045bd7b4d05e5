#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "level/LevelDataScripObj.h"
#include "level/PlayableObjectPrefabHolder.h"
#include "support/HeadlessHarness.h"

namespace level_test {

// A headless runtime with the shipped object catalogue; every template the table names exists in the
// template store as a bare object of that name.
class LevelFixture {
public:
    LevelFixture();

    support::HeadlessHarness& Harness() { return _harness; }
    const std::shared_ptr<PlayableObjectPrefabHolder>& Catalogue() const { return _catalogue; }

    // A record filled from the text (throws what InsertLevelData throws).
    LevelDataScripObj Load(std::string_view levelText, int levelNum = 1) const;

private:
    support::HeadlessHarness _harness;
    std::shared_ptr<PlayableObjectPrefabHolder> _catalogue;
};

// The level text with what every level the game loads must have, where the text leaves it out: one stage
// with one spawn rectangle (and a spawn rectangle for each of its stages that has none), one ball kind
// (also in place of an empty list).
// For fixtures that are about something else.
std::string WithPlayableDefaults(std::string_view levelText);

// `{"gameLevel": {<levelBody>}}`.
std::string LevelText(std::string_view levelBody);

}  // namespace level_test
