#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tools/ImageCtrlRole.h"
#include "tools/LevelEditorClickTransmitter.h"

// Meant to move and resize screen rectangles by their handles. So far it gathers its handles' images and
// click transmitters and writes diagnostics; it moves nothing.
class LevelEditorRectTransformTool : public engine::Component {
public:
    struct RectTransformImageCtrl {
        engine::Ref<engine::GameObject> _driverGameObject;
        ImageCtrlRole _imageCtrlRole = ImageCtrlRole::TopLeft;
        engine::Ref<engine::Image> Image;
        engine::Ref<LevelEditorClickTransmitter> ILeClickTransmitter;
    };

    void OnEnable() override;
    // When its settings change in the editor.
    void OnValidate();
    void FillComponentData(std::vector<RectTransformImageCtrl>& handles) const;
    void PointerEnter();
    void PointerExit();
    void Test3PointerUp();
    // Writes one diagnostic message per handle; compares nothing and returns no handle.
    void GetImgetPointerIsOver(const std::vector<RectTransformImageCtrl>& handles);

    engine::RectTransform* Length() const { return _mainRectTransform.Get(); }

    // Editor-set.
    std::vector<RectTransformImageCtrl> _imageRectCtrlArray;
    engine::Ref<engine::RectTransform> _mainRectTransform;

private:
    static inline engine::Ref<engine::Camera> _camera;
};
