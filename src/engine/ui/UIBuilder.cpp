/*
 * Turns plain definition structs into scene objects with UI components and returns a reference to
 * the main component, so the caller can go on changing it. Elements are built in layers:
 * CreateElement makes and places the object, CreatePanel adds an image to it, and buttons, toggles
 * and scroll views start from a panel and hang their children under it. A parent is made before
 * its children, because creating a child takes the parent's transform. No state is kept between
 * calls.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/render/SpriteFactory.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

namespace {

// A white rounded box that slices cleanly at any size.
constexpr int BoxTexels = 64;
constexpr float BoxCorner = 18.0f;

std::shared_ptr<const Sprite> RoundedBox() {
    RoundedBoxSpec spec;
    spec.width = BoxTexels;
    spec.height = BoxTexels;
    spec.cornerRadius = BoxCorner;
    return SpriteFactory::RoundedBox(spec);
}

// Two more than the corner radius, so the whole curve stays in the unstretched corners: 18 + 2 =
// 20 on each side of a 64-texel box leaves 24 in the middle to stretch.
constexpr Image::Border BoxBorder{BoxCorner + 2.0f, BoxCorner + 2.0f, BoxCorner + 2.0f, BoxCorner + 2.0f};

}  // namespace

Canvas& UIBuilder::SetUpCanvas(GameObject& object, const CanvasDef& def) {
    // The result is dropped: the call is made so that the object has its RectTransform before the
    // canvas and scaler are added.
    RectTransform::Of(object);
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetRenderMode(def.renderMode);
    canvas.SetWorldCamera(def.camera);
    canvas.SetSortingOrder(def.sortingOrder);
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution(def.referenceResolution);
    scaler.SetMatchWidthOrHeight(def.matchWidthOrHeight);
    return canvas;
}

Canvas& UIBuilder::CreateCanvas(Scene& scene, const CanvasDef& def) {
    return SetUpCanvas(scene.CreateGameObject(def.name), def);
}

Canvas& UIBuilder::CreateCanvas(Transform& parent, const CanvasDef& def) {
    return SetUpCanvas(CreateGameObject(def.name, &parent), def);
}

// The size adds to the span between the anchors. With both anchors on one point it is the plain
// size; with anchors from 0 to 1, Stretch(8) gives -16, so an element in a parent 320 wide becomes
// 304 wide.
void UIBuilder::Place(RectTransform& rect, const Placement& placement) {
    rect.SetAnchors(placement.anchorMin, placement.anchorMax);
    rect.SetPivot(placement.pivot);
    rect.SetSizeDelta(placement.size);
    rect.SetAnchoredPosition(placement.position);
}

RectTransform& UIBuilder::CreateElement(Transform& parent, const std::string& name,
                                        const Placement& placement) {
    RectTransform& rect = RectTransform::Of(CreateGameObject(name, &parent));
    Place(rect, placement);
    return rect;
}

Image& UIBuilder::CreatePanel(Transform& parent, const PanelDef& def) {
    RectTransform& rect = CreateElement(parent, def.name, def.placement);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(def.color);
    image.SetSprite(def.sprite);
    image.SetType(def.type);
    image.SetSliceBorder(def.border);
    image.SetRaycastTarget(def.raycastTarget);
    return image;
}

// Word wrapping, auto size and outline are not part of LabelDef; they keep UILabel's defaults
// (wrapping on, auto size off, no outline) until set on the returned label.
UILabel& UIBuilder::CreateLabel(Transform& parent, const LabelDef& def) {
    RectTransform& rect = CreateElement(parent, def.name, def.placement);
    auto& label = rect.GetGameObject().AddComponent<UILabel>();
    label.SetText(def.text);
    label.SetFontSize(def.fontSize);
    label.SetColor(def.color);
    label.SetBold(def.bold);
    label.SetAlignment(def.alignment);
    label.SetVerticalAlignment(def.verticalAlignment);
    label.SetRaycastTarget(def.raycastTarget);
    return label;
}

Button& UIBuilder::CreateButton(Transform& parent, const ButtonDef& def) {
    PanelDef panel;
    panel.name = def.name;
    panel.placement = def.placement;
    panel.color = def.color;
    // Sprite, type and border are chosen together: BoxBorder fits only the built-in box, so a
    // caller's own sprite is drawn as Simple with an empty border.
    panel.sprite = def.sprite ? def.sprite : RoundedBox();
    panel.type = def.sprite ? Image::Type::Simple : Image::Type::Sliced;
    panel.border = def.sprite ? Image::Border{} : BoxBorder;
    Image& image = CreatePanel(parent, panel);
    auto& button = image.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // An empty function is not added, since calling one throws. The handler is a plain function
    // listener, which a copy of the button does not take over.
    if (def.onClick) button.OnClick().AddListener(def.onClick);
    LabelDef label;
    // Eight units in from each edge: the default 320 by 110 button leaves 304 by 94 for the text.
    label.placement = Placement::Stretch(8.0f);
    label.text = def.text;
    label.fontSize = def.fontSize;
    label.color = def.textColor;
    label.bold = true;
    CreateLabel(image.GetTransform(), label);
    return button;
}

Toggle& UIBuilder::CreateToggle(Transform& parent, const ToggleDef& def) {
    PanelDef box;
    box.name = def.name;
    box.placement = def.placement;
    box.color = def.backgroundColor;
    box.sprite = RoundedBox();
    box.type = Image::Type::Sliced;
    box.border = BoxBorder;
    Image& background = CreatePanel(parent, box);
    IconSpec check;
    check.shape = IconShape::Check;
    check.color = def.checkColor;
    PanelDef mark;
    mark.name = "Checkmark";
    mark.placement = Placement::Stretch(8.0f);
    mark.color = Color::White();
    mark.sprite = SpriteFactory::Icon(check);
    // Panels take raycasts by default; without this the pointer would hit the mark instead of the
    // box that carries the Toggle.
    mark.raycastTarget = false;
    Image& checkmark = CreatePanel(background.GetTransform(), mark);
    auto& toggle = background.GetGameObject().AddComponent<Toggle>();
    toggle.SetTargetGraphic(&background);
    // The starting value is set silently and before the listener is added, so building the toggle
    // does not report a change.
    toggle.SetIsOnWithoutNotify(def.isOn);
    toggle.SetGraphic(&checkmark);
    if (def.onValueChanged) toggle.OnValueChanged().AddListener(def.onValueChanged);
    return toggle;
}

LayoutGroup& UIBuilder::CreateList(Transform& parent, const ListDef& def) {
    RectTransform& rect = CreateElement(parent, def.name, def.placement);
    GameObject& object = rect.GetGameObject();
    LayoutGroup& group = def.horizontal
                             ? static_cast<LayoutGroup&>(object.AddComponent<HorizontalLayoutGroup>())
                             : static_cast<LayoutGroup&>(object.AddComponent<VerticalLayoutGroup>());
    group.SetSpacing(def.spacing);
    group.SetPadding(def.padding);
    group.SetChildAlignment(def.childAlignment);
    // Items keep their length along the list and fill it across.
    group.SetChildControlWidth(!def.horizontal);
    group.SetChildForceExpandWidth(!def.horizontal);
    group.SetChildControlHeight(def.horizontal);
    group.SetChildForceExpandHeight(def.horizontal);
    // Only the axis the items run along is fitted; the size across stays as the placement set it.
    if (def.fitContent) {
        auto& fitter = object.AddComponent<ContentSizeFitter>();
        if (def.horizontal)
            fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        else
            fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    }
    return group;
}

// Nests three objects: the frame with the image and ScrollRect, the masked viewport filling it,
// and the list that scrolls inside.
ScrollRect& UIBuilder::CreateScrollView(Transform& parent, const ScrollViewDef& def) {
    PanelDef frame;
    frame.name = def.name;
    frame.placement = def.placement;
    frame.color = def.background;
    // The frame's image catches drags that start between the items.
    Image& background = CreatePanel(parent, frame);
    auto& scroll = background.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& viewport = CreateElement(background.GetTransform(), "Viewport", Placement::Stretch());
    viewport.GetGameObject().AddComponent<Mask>();

    // A row only when scrolling is horizontal alone; both directions on, or neither, gives a
    // column.
    bool horizontalList = def.horizontal && !def.vertical;
    ListDef list;
    list.name = "Content";
    list.horizontal = horizontalList;
    list.spacing = def.spacing;
    list.padding = def.padding;
    // The placements below have size zero. Across the list the anchors span the viewport, but
    // along it they coincide, so the content would have no length if the fitter did not set it
    // from the items.
    list.fitContent = true;
    list.childAlignment = horizontalList ? TextAnchor::MiddleLeft : TextAnchor::UpperCenter;
    // Pinned to the start of the viewport: the top edge for a column, the left edge for a row.
    list.placement = horizontalList ? Placement{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {}, {0.0f, 0.0f}}
                                    : Placement{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {}, {0.0f, 0.0f}};
    LayoutGroup& content = CreateList(viewport.GetTransform(), list);

    scroll.SetViewport(&viewport);
    scroll.SetContent(&RectTransform::Of(content.GetGameObject()));
    scroll.SetHorizontal(def.horizontal);
    scroll.SetVertical(def.vertical);
    return scroll;
}

}  // namespace engine
