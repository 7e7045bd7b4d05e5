/*
 * Sets up one headless run of the game and lets tests act on it by object name. The constructor
 * prepares the data folder and registers the scenes, and Start then loads the first one, so the
 * look-ups by name have something to find only after Start. Those look-ups are static and read the
 * loaded scenes and the registry, while real taps on elements go through the run's own harness.
 */
#include "GameRun.h"

#include <fstream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "field/NormalColoredBallObject.h"
#include "level/ObjectsStorage.h"
#include "level/PlayableObjectsHolder.h"
#include "program/ScreenTaps.h"
#include "support/ReturningPlayer.h"
#include "support/ScreenTaps.h"

namespace contenttest {

EvilPlayerProgressContainer ReturningPlayer(int maxAvailableLevel) {
    return support::ReturningPlayer(maxAvailableLevel);
}

GameRun::GameRun(const std::optional<EvilPlayerProgressContainer>& progress, engine::RuntimeOptions options)
    : harness(std::move(options)) {
    // Progress goes into the harness's data folder before Start loads a scene, so the game finds
    // it as an earlier session's save.
    if (progress) support::WriteProgress(harness.DataDir(), *progress);
    content::RegisterScenes(harness.Runtime().Scenes());
}

std::filesystem::path GameRun::ShippedDataWithLevel(const std::filesystem::path& into, int number,
                                                    const engine::JsonDocument& level) {
    std::filesystem::copy(
        support::HeadlessHarness::SourceDataDir(), into,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary, closed at the end of this statement, so the replaced level is
    // fully on disk before the path is returned.
    std::ofstream(into / "Levels Json" / ("Level " + std::to_string(number) + ".json")) << level.dump(2);
    return into;
}

engine::JsonDocument GameRun::ShippedLevel(int number) {
    std::ifstream in(support::HeadlessHarness::SourceDataDir() / "Levels Json" /
                     ("Level " + std::to_string(number) + ".json"));
    return engine::JsonDocument::parse(in);
}

void GameRun::Start() {
    harness.Runtime().Scenes().LoadScene(content::FirstSceneName());
    harness.RunFrames(4);
}

bool GameRun::IsShown(const std::string& objectName) {
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(true)) {
        // The first object of that name decides, even when it is inactive; a later one with the
        // same name is not looked at.
        if (object->Name() == objectName) return object->ActiveInHierarchy();
    }
    return false;
}

engine::GameObject& GameRun::Object(const std::string& objectName) {
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(true)) {
        if (object->Name() == objectName) return *object;
    }
    ADD_FAILURE() << "no object \"" << objectName << "\"";
    // ADD_FAILURE only records the failure; the throw is what leaves the function, as there is no
    // object to return a reference to.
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
    // ASSERT_NE leaves only this method, not the calling test, which carries on with the failure
    // recorded.
    ASSERT_NE(button, nullptr) << buttonName;
    button->Press();
}

void GameRun::Tap(const std::string& elementName) {
    support::TapElement(harness, Object(elementName));
}

bool GameRun::TapOkOnNewObjectsPage() {
    const std::string page = "Layout Tutorial With Icons";
    if (!IsShown(page)) return false;
    // No frames are run here, so the caller has to let the game run on before it looks for the
    // effect.
    engine::InputSystem::Require().ScriptTap(ScreenTaps::MiddleOf(Child(Object(page), "Button Back")));
    return true;
}

engine::GameObject& GameRun::Child(const engine::GameObject& parent, const std::string& name) {
    engine::GameObject* found = nullptr;
    parent.VisitHierarchy(
        [&](const engine::GameObject& object) {
            // The visitor sees const objects, so the cast is needed to return a mutable one; the
            // first match is kept.
            if (found == nullptr && object.Name() == name) found = const_cast<engine::GameObject*>(&object);
            return found == nullptr;
        },
        true);
    if (found == nullptr) {
        ADD_FAILURE() << "no \"" << name << "\" below \"" << parent.Name() << "\"";
        throw std::runtime_error("no object " + name);
    }
    return *found;
}

void GameRun::Tap(const engine::GameObject& element) {
    support::TapElement(harness, element);
}

}  // namespace contenttest
