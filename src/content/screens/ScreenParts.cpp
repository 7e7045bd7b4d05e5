/*
 * Makes the shared pieces of the screens by filling engine definitions with one set of colours,
 * sizes and sprites and passing them to the UIBuilder. BuildLayoutFrame combines several of them:
 * a stretched root, inside it a window that starts transparent and has its own animator, and a
 * title on that window. Each piece is created under the parent it is given, and callers get
 * references to go on working with.
 */
#include "content/screens/ScreenParts.h"

#include "content/screens/LayoutAnimations.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/layouts/ControllerAnimationShowHide.h"
#include "ui/layouts/PopUpLayoutButtonClose.h"

namespace content::screens {

namespace {

// Has to exceed two borders of 22, or slicing has no middle to stretch; 64 leaves 20 texels.
constexpr int BoxTexels = 64;
constexpr float BoxCorner = 20.0f;

}  // namespace

std::shared_ptr<const engine::Sprite> RoundedBox() {
    engine::RoundedBoxSpec spec;
    spec.width = BoxTexels;
    spec.height = BoxTexels;
    spec.cornerRadius = BoxCorner;
    return engine::SpriteFactory::RoundedBox(spec);
}

// Two texels more than the corner radius, 22 in all, so the whole curve lies in the unstretched
// corners and keeps its shape at any window size. Both derive from BoxCorner and change together.
engine::Image::Border RoundedBoxBorder() {
    return {BoxCorner + 2.0f, BoxCorner + 2.0f, BoxCorner + 2.0f, BoxCorner + 2.0f};
}

engine::Canvas& BuildScreenCanvas(engine::Transform& parent, const std::string& name, int sortingOrder) {
    engine::CanvasDef def;
    def.name = name;
    def.sortingOrder = sortingOrder;
    return engine::UIBuilder::CreateCanvas(parent, def);
}

LayoutFrame BuildLayoutFrame(engine::Transform& parent, const std::string& name, const std::string& title,
                             engine::Vector2 windowSize) {
    engine::GameObject& root =
        engine::UIBuilder::CreateElement(parent, name, engine::Placement::Stretch()).GetGameObject();

    engine::GameObject& window = AddWindow(root.GetTransform(), windowSize).GetGameObject();
    // Starts fully transparent, so that the window isn't seen before its show animation runs.
    window.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    // Made before ControllerAnimationShowHide, which takes its pointer. Both sit on the window and
    // not on the root, which stays free for the layout's own component.
    auto& animator = window.AddComponent<engine::Animator>(LayoutShowHideController());
    window.AddComponent<ControllerAnimationShowHide>(&animator);

    AddTitle(window.GetTransform(), title, windowSize.x);
    return {root, window.GetTransform()};
}

engine::Image& AddWindow(engine::Transform& parent, engine::Vector2 size) {
    engine::PanelDef windowDef;
    windowDef.name = "Window";
    windowDef.placement = engine::Placement::At({}, size);
    windowDef.color = WindowColor;
    windowDef.sprite = RoundedBox();
    windowDef.type = engine::Image::Type::Sliced;
    windowDef.border = RoundedBoxBorder();
    return engine::UIBuilder::CreatePanel(parent, windowDef);
}

engine::UILabel& AddTitle(engine::Transform& window, const std::string& title, float windowWidth) {
    engine::LabelDef titleDef;
    titleDef.name = "Title";
    // Leaves 80 free on either side: a window 900 wide gets a title box of 740. The window must be
    // wider than 160 for any room to remain.
    titleDef.placement =
        engine::Placement::At({0.0f, -40.0f}, {windowWidth - 160.0f, 110.0f}, {0.5f, 1.0f}, {0.5f, 1.0f});
    titleDef.text = title;
    titleDef.fontSize = 64.0f;
    titleDef.bold = true;
    titleDef.color = TitleColor;
    return engine::UIBuilder::CreateLabel(window, titleDef);
}

engine::UILabel& AddText(engine::Transform& parent, const std::string& name, const std::string& text,
                         const engine::Placement& placement, float fontSize) {
    engine::LabelDef def;
    def.name = name;
    def.placement = placement;
    def.text = text;
    def.fontSize = fontSize;
    def.color = TextColor;
    return engine::UIBuilder::CreateLabel(parent, def);
}

engine::Button& AddButton(engine::Transform& parent, const std::string& name, const std::string& text,
                          const engine::Placement& placement, engine::Color color) {
    engine::ButtonDef def;
    def.name = name;
    def.placement = placement;
    def.text = text;
    def.color = color;
    return engine::UIBuilder::CreateButton(parent, def);
}

engine::Button& AddPopUpCloseButton(engine::Transform& window) {
    engine::Button& button = AddButton(
        window, "Button Close", "X",
        engine::Placement::At({-24.0f, -24.0f}, {96.0f, 96.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}), DeclineColor);
    // Sits on the button's own object and handles its click, so the caller has nothing to bind.
    auto& close = button.GetGameObject().AddComponent<PopUpLayoutButtonClose>();
    button.OnClick().AddListener(close, &PopUpLayoutButtonClose::Click);
    return button;
}

engine::Button& AddTapArea(engine::Transform& parent, const std::string& name, engine::Color color) {
    engine::PanelDef def;
    def.name = name;
    def.color = color;
    // The image comes first, as it gives the button a surface to be tapped on.
    engine::Image& image = engine::UIBuilder::CreatePanel(parent, def);
    auto& button = image.GetGameObject().AddComponent<engine::Button>();
    // Without this, a press would tint the whole screen-sized image.
    button.SetTransition(engine::Selectable::Transition::None);
    return button;
}

}  // namespace content::screens
