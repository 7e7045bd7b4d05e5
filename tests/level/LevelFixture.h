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

// `{"gameLevel": {<levelBody>}}`.
std::string LevelText(std::string_view levelBody);

}  // namespace level_test
