/*
 * Gives a test its own copy of the shipped data, a headless runtime that reads from it, and input
 * played on scene elements found by name. Open has to come before Object, Tap and TypeInto, which
 * search the loaded scenes.
 */
#include "tools/ToolSceneRun.h"

#include <stdexcept>

#include "content/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "support/ScreenTaps.h"

namespace tooltest {

namespace {

namespace fs = std::filesystem;

fs::path CopyOfData(const support::TempDir& folder) {
    fs::copy(support::HeadlessHarness::SourceDataDir(), folder.Path(), fs::copy_options::recursive);
    return folder.Path();
}

engine::RuntimeOptions WithResources(const fs::path& resources) {
    engine::RuntimeOptions options = support::HeadlessHarness::DefaultOptions();
    options.resourcesDir = resources;
    return options;
}

}  // namespace

// Relies on the order of declaration in the class: the folder exists first, is then filled with
// the copy, and only then does the harness start on that path.
ToolSceneRun::ToolSceneRun() : _resources(CopyOfData(_folder)), harness(WithResources(_resources)) {
    content::RegisterScenes(harness.Runtime().Scenes());
}

void ToolSceneRun::Open(std::string_view sceneName) {
    harness.Runtime().Scenes().LoadScene(std::string(sceneName));
    harness.RunFrames(3);
}

engine::GameObject& ToolSceneRun::Object(const std::string& name) {
    for (engine::GameObject* object : engine::detail::ObjectsInLoadedScenes(true)) {
        // The first match wins when several objects share a name.
        if (object->Name() == name) return *object;
    }
    throw std::runtime_error("no object " + name);
}

void ToolSceneRun::Tap(const std::string& elementName) {
    support::TapElement(harness, Object(elementName));
}

void ToolSceneRun::TypeInto(const std::string& fieldName, const std::string& text) {
    Tap(fieldName);
    engine::InputSystem::Require().ScriptText(text);
    harness.RunFrames(1);
    engine::InputSystem::Require().ScriptKey(engine::Key::Return);
    harness.RunFrames(1);
}

}  // namespace tooltest
