#include "GameRun.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "field/NormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenTaps.h"

namespace contenttest {

EvilPlayerProgressContainer ReturningPlayer(int maxAvailableLevel) {
    return support::ReturningPlayer(maxAvailableLevel);
}

GameRun::GameRun(const std::optional<EvilPlayerProgressContainer>& progress, engine::RuntimeOptions options)
    : harness(std::move(options)) {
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

std::vector<engine::GameObject*> GameRun::FieldBalls() {
    std::vector<engine::GameObject*> balls;
    for (const auto& entry : ObjectsStorage::RequireRegistry().ActiveObjects()) {
        engine::GameObject* object = entry->PlayableGameObject();
        if (entry->IsActiveOnScene() && object->GetComponent<NormalColoredBallObject>() != nullptr)
            balls.push_back(object);
    }
    return balls;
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

namespace contenttest {

void GameRun::Tap(const engine::GameObject& element) {
    support::TapElement(harness, element);
}

engine::GameObject& GameRun::Child(const engine::GameObject& parent, const std::string& objectName) {
    std::vector<const engine::Transform*> open{&parent.GetTransform()};
    while (!open.empty()) {
        const engine::Transform* at = open.back();
        open.pop_back();
        for (size_t i = 0; i < at->ChildCount(); ++i) {
            engine::Transform& child = at->GetChild(i);
            if (child.GetGameObject().Name() == objectName) return child.GetGameObject();
            open.push_back(&child);
        }
    }
    ADD_FAILURE() << "no object \"" << objectName << "\" under " << parent.Name();
    throw std::runtime_error("no object " + objectName);
}

}  // namespace contenttest
