#include "tools/OnPlixPlixSimulation.h"

#include <stdexcept>
#include <string>

#include "app/player/AccessorPlayerData.h"
#include "app/startup/DirectLevelLaunch.h"
#include "core/events/EventsHolderPlayerData.h"
#include "engine/runtime/Application.h"

namespace {

engine::GameObject& RequireObject(const engine::Ref<engine::GameObject>& object, const char* what,
                                  const engine::GameObject& owner) {
    engine::GameObject* found = object.Get();
    if (found == nullptr) {
        throw std::logic_error("The questionnaire screen on \"" + owner.Name() + "\" has no " + what);
    }
    return *found;
}

}  // namespace

void OnPlixPlixSimulation::Start() {
    // A developer's direct launch opens the game view at once; the screen would cover the level it plays and
    // take its taps. Start-up may have taken the launch before this object starts, so ask whether there was
    // one.
    if (AccessorPlayerData::OnPlixPlixLevelsPassed() && !DirectLevelLaunch::WasRequested()) EnableContent();
}

void OnPlixPlixSimulation::EnableContent() {
    RequireObject(_enableContentObject, "content object", GetGameObject()).SetActive(true);
    EventsHolderPlayerData::OnPlixPlixPassedLevel(true);
    if (!AccessorPlayerData::OnPlixPlixLevelsQuestionnaire()) EnableQuestionnaire();
}

void OnPlixPlixSimulation::EnableQuestionnaire() {
    RequireObject(_questionnaireContentObject, "questionnaire object", GetGameObject()).SetActive(true);
}

void OnPlixPlixSimulation::QuitApplication() {
    engine::Application::Quit();
}
