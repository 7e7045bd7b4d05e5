#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

// The button that opens the scene "Editor"; shown only in the editor process state, and kept drawn above
// its siblings while shown.
class BtnOpenEditor : public engine::Component {
public:
    static constexpr const char* EditorScene = "Editor";

    void Start() override;
    void Update() override;
    void UpdateSiblingIndex();
    void Pressed(engine::GameObject& objectToScale);
    // Restores the scale and opens the editor.
    void Released(engine::GameObject& objectToScale);
    void OpenEditor();

    bool IsActive() const { return _isActive; }

private:
    bool _isActive = false;
    engine::Vector3 _initScale{1.0f, 1.0f, 1.0f};
};
