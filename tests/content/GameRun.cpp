#include "GameRun.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenTaps.h"

namespace contenttest {

EvilPlayerProgressContainer ReturningPlayer(int maxAvailableLevel) {
    return support::ReturningPlayer(maxAvailableLevel);
}

GameRun::GameRun(const std::optional<EvilPlayerProgressContainer>& progress) {
    if (progress) support::WriteProgress(harness.DataDir(), *progress);
    content::RegisterScenes(harness.Runtime().Scenes());
}

void GameRun::Start() {
    harness.Runtime().Scenes().LoadScene(content::FirstSceneName());
    harness.RunFrames(4);
}

bool GameRun::IsShown(const std::string& objectName) {
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(true)) {
        if (object->Name() == objectName) return object->ActiveInHierarchy();
    }
    return false;
}

engine::GameObject& GameRun::Object(const std::string& objectName) {
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(true)) {
        if (object->Name() == objectName) return *object;
    }
    ADD_FAILURE() << "no object \"" << objectName << "\"";
    throw std::runtime_error("no object " + objectName);
}

void GameRun::Press(const std::string& buttonName) {
    engine::Button* button = Object(buttonName).GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << buttonName;
    button->Press();
}

void GameRun::Tap(const std::string& elementName) {
    support::TapElement(harness, Object(elementName));
}

}  // namespace contenttest
