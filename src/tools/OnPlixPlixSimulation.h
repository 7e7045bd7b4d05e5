#pragma once

#include "core/singleton/Singleton.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// The questionnaire screen that ends a play-through: a content object with the questionnaire form over it
// and a quit button. Once shown it is shown again at every start (the player data's levels-passed flag), and
// its questionnaire until it has been submitted.
class OnPlixPlixSimulation : public Singleton<OnPlixPlixSimulation> {
public:
    OnPlixPlixSimulation() = default;
    OnPlixPlixSimulation(engine::GameObject* enableContentObject,
                         engine::GameObject* questionnaireContentObject)
        : _enableContentObject(enableContentObject),
          _questionnaireContentObject(questionnaireContentObject) {}

    // Shows the screen when the levels-passed flag is already set.
    void Start() override;

    // Shows the content, raises the levels-passed flag (stored and saved) and, unless it was submitted,
    // shows the questionnaire. Throws, before changing anything, when the content object is missing.
    void EnableContent();
    // Throws when the questionnaire object is missing.
    void EnableQuestionnaire();
    // The quit button.
    void QuitApplication();

    engine::GameObject* EnableContentObject() const { return _enableContentObject.Get(); }
    void SetEnableContentObject(engine::GameObject* content) { _enableContentObject = content; }
    engine::GameObject* QuestionnaireContentObject() const { return _questionnaireContentObject.Get(); }
    void SetQuestionnaireContentObject(engine::GameObject* questionnaire) {
        _questionnaireContentObject = questionnaire;
    }

private:
    engine::Ref<engine::GameObject> _enableContentObject;
    engine::Ref<engine::GameObject> _questionnaireContentObject;
};
