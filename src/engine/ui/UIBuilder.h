#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UILabel.h"

namespace engine {

class Button;
class Camera;
class RectTransform;
class Scene;
class ScrollRect;
class Toggle;
class Transform;

// Where an element sits in its parent's rectangle (see RectTransform).
struct Placement {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};

    // Covering the parent, `inset` units inside each edge.
    static Placement Stretch(float inset = 0.0f) {
        return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {-2.0f * inset, -2.0f * inset}};
    }
    // `size` units large with its pivot `position` units from the anchor point.
    static Placement At(Vector2 position, Vector2 size, Vector2 anchor = {0.5f, 0.5f},
                        Vector2 pivot = {0.5f, 0.5f}) {
        return {anchor, anchor, pivot, position, size};
    }
};

struct CanvasDef {
    std::string name = "Canvas";
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Camera* camera = nullptr;
    int sortingOrder = 0;
    // Scaled to fit this resolution, blending width (0) and height (1) matching.
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
};

struct PanelDef {
    std::string name = "Panel";
    Placement placement = Placement::Stretch();
    Color color{0.0f, 0.0f, 0.0f, 0.6f};
    std::shared_ptr<const Sprite> sprite;
    Image::Type type = Image::Type::Simple;
    Image::Border border;  // for the sliced type
    bool raycastTarget = true;
};

struct LabelDef {
    std::string name = "Label";
    Placement placement = Placement::Stretch();
    std::string text;
    float fontSize = 36.0f;
    Color color = Color::White();
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    // Labels let raycasts through, so a label on a control does not change what the pointer hits.
    bool raycastTarget = false;
};

struct ButtonDef {
    std::string name = "Button";
    Placement placement = Placement::At({}, {320.0f, 110.0f});
    std::string text;
    float fontSize = 40.0f;
    Color textColor{0.1f, 0.15f, 0.25f, 1.0f};
    Color color = Color::White();
    // A white rounded box when none is given.
    std::shared_ptr<const Sprite> sprite;
    std::function<void()> onClick;
};

struct ToggleDef {
    std::string name = "Toggle";
    Placement placement = Placement::At({}, {80.0f, 80.0f});
    bool isOn = false;
    Color backgroundColor = Color::White();
    Color checkColor{0.2f, 0.6f, 0.3f, 1.0f};
    std::function<void(bool)> onValueChanged;
};

struct ListDef {
    std::string name = "List";
    Placement placement = Placement::Stretch();
    bool horizontal = false;
    float spacing = 10.0f;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperCenter;
    // The list grows with its items along its direction (for the content of a scroll view).
    bool fitContent = false;
};

struct ScrollViewDef {
    std::string name = "Scroll View";
    Placement placement = Placement::Stretch();
    bool horizontal = false;
    bool vertical = true;
    Color background{1.0f, 1.0f, 1.0f, 0.15f};
    float spacing = 10.0f;
    RectOffset padding;
};

// Builds screens in code: each helper makes an object with its RectTransform under a parent, places it and
// adds the components that element needs. Everything made is ordinary scene objects and components, so it
// can be changed afterwards like anything else.
class UIBuilder {
public:
    // A root canvas with a scaler, in the scene (or under a parent).
    static Canvas& CreateCanvas(Scene& scene, const CanvasDef& def = {});
    static Canvas& CreateCanvas(Transform& parent, const CanvasDef& def = {});
    // An empty element.
    static RectTransform& CreateElement(Transform& parent, const std::string& name,
                                        const Placement& placement);
    static void Place(RectTransform& rect, const Placement& placement);

    // An image (a plain colour without a sprite).
    static Image& CreatePanel(Transform& parent, const PanelDef& def = {});
    static UILabel& CreateLabel(Transform& parent, const LabelDef& def);
    // An image with a click handler and a label child named "Label".
    static Button& CreateButton(Transform& parent, const ButtonDef& def);
    // A box with a check mark child named "Checkmark".
    static Toggle& CreateToggle(Transform& parent, const ToggleDef& def = {});
    // An element whose children line up in a row or column.
    static LayoutGroup& CreateList(Transform& parent, const ListDef& def = {});
    // A masked viewport with a list as its content (ScrollRect::Content), growing with its items.
    static ScrollRect& CreateScrollView(Transform& parent, const ScrollViewDef& def = {});

private:
    static Canvas& SetUpCanvas(GameObject& object, const CanvasDef& def);
};

}  // namespace engine
