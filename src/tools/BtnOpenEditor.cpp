/*
 * Shows or hides the button by the process state, shrinks an object while it is pressed, and loads
 * the editor scene on release.
 */
#include "tools/BtnOpenEditor.h"

#include "app/settings/AccessorGameSessionSettings.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

void BtnOpenEditor::Start() {
    // Read once, so a later change of the process state does not show or hide the button.
    _isActive = AccessorGameSessionSettings::GameProcessState() == GameProcessState::Editor;
    GetGameObject().SetActive(_isActive);
}

void BtnOpenEditor::Update() {
    if (_isActive) UpdateSiblingIndex();
}

void BtnOpenEditor::UpdateSiblingIndex() {
    engine::Transform& transform = GetTransform();
    transform.SetSiblingIndex(static_cast<int>(transform.ChildCount()));
}

void BtnOpenEditor::Pressed(engine::GameObject& objectToScale) {
    engine::Transform& transform = objectToScale.GetTransform();
    // Released puts this scale back, so Pressed has to come first; a scale of 1 shrinks to 0.85 in
    // between.
    _initScale = transform.LocalScale();
    transform.SetLocalScale(_initScale * 0.85f);
}

void BtnOpenEditor::Released(engine::GameObject& objectToScale) {
    objectToScale.GetTransform().SetLocalScale(_initScale);
    OpenEditor();
}

void BtnOpenEditor::OpenEditor() {
    if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Scenes().LoadScene(EditorScene);
}
