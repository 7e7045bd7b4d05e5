/*
 * Assembles the tutorial screens as object trees and wires their components together by pointer.
 * BuildTutorialScreens makes the text tutorial, the page with icons and the object that carries
 * the initialization component, then returns references to all three. In the text tutorial,
 * TutorialSupport is the meeting point: the hand, arrow, close button, page text and tap hint are
 * built one by one and stored in its fields. The hand and the dimming are world sprites, while the
 * rest is canvas UI. Components are added before the listeners and fields that refer to them, so
 * the order of the build steps matters.
 */
#include "content/screens/TutorialScreens.h"

#include <string>

#include "content/screens/LayoutAnimations.h"
#include "content/screens/NewKindsPage.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/TutorialAnimations.h"
#include "content/screens/WorldPinned.h"
#include "content/templates/ArtPieces.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "play/FieldTapPassThrough.h"
#include "ui/TutorialManager.h"
#include "ui/layouts/AdditionalLayoutButtonBack.h"
#include "ui/layouts/ControllerAnimationShowHide.h"
#include "ui/tutorial/AdditionalLayoutTutorial.h"
#include "ui/tutorial/AdditionalLayoutTutorialWithIcons.h"
#include "ui/tutorial/DataTutorialInitialization.h"
#include "ui/tutorial/TutorialArrowStateAnimation.h"
#include "ui/tutorial/TutorialHandStateAnimation.h"
#include "ui/tutorial/TutorialIconsManager.h"
#include "ui/tutorial/TutorialPopupAnimation.h"
#include "ui/tutorial/TutorialSupport.h"

namespace content {

namespace {

constexpr engine::Color HandColor{1.0f, 1.0f, 1.0f, 0.95f};
// The size is also used to derive the text widths in BuildPanel, which leave 40 units free on
// either side: 960 - 80 = 880.
constexpr engine::Vector2 PanelSize{960.0f, 330.0f};
// Above every lifted field object (they use 15 and up).
constexpr int HandSortingOrder = 60;
constexpr engine::Color DimColor{0.0f, 0.03f, 0.1f, 0.55f};
// World units; wide and tall enough for every stage of a level.
constexpr engine::Vector2 DimSize{120.0f, 320.0f};

engine::Image& AddImage(engine::Transform& parent, const std::string& name,
                        std::shared_ptr<const engine::Sprite> sprite, const engine::Placement& placement,
                        engine::Color color = engine::Color::White()) {
    engine::PanelDef def;
    def.name = name;
    def.placement = placement;
    def.color = color;
    def.sprite = std::move(sprite);
    // Pictures made here let taps through by default; a caller that wants to catch them must turn
    // the raycast target on again, as the tap catcher does.
    def.raycastTarget = false;
    return engine::UIBuilder::CreatePanel(parent, def);
}

// A world sprite under the layout, drawn by the game camera above the lifted balls.
engine::SpriteRenderer& AddWorldSprite(engine::Transform& parent, const std::string& name,
                                       std::shared_ptr<const engine::Sprite> sprite) {
    engine::GameObject& object = engine::CreateGameObject(name, &parent);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(std::move(sprite));
    renderer.SetSortingLayerName("UI");
    // These are defaults for the hand's parts. BuildDim replaces both the layer and the order
    // after the call.
    renderer.SetSortingOrder(HandSortingOrder);
    return renderer;
}

// The ring around the pointed-at ball with an arrow above it pointing down; the hand's own object is left at
// scale 1 for its gestures.
TutorialHandStateAnimation& BuildHand(engine::Transform& layout) {
    engine::GameObject& hand = engine::CreateGameObject("Tutorial Hand", &layout);
    engine::SpriteRenderer& ring =
        AddWorldSprite(hand.GetTransform(), "Hand Ring", ArtPieces::Ring(HandColor, 0.14f));
    // The size is set on the ring, not on the hand, because the hand's clips write the parent's x
    // and y scale. The two multiply: at the peak of "Row" the ring is 1.7 * 1.6 = 2.72 wide and
    // 1.7 * 0.9 = 1.53 high, relative to the hand's parent.
    ring.GetTransform().SetLocalScale({1.7f, 1.7f, 1.0f});
    engine::SpriteRenderer& pointer = AddWorldSprite(
        hand.GetTransform(), "Hand Pointer", ArtPieces::Icon(engine::IconShape::ArrowLeft, HandColor));
    pointer.GetTransform().SetLocalPosition({0.0f, 1.6f, 0.0f});
    // A quarter turn counter-clockwise makes the left-pointing icon point down, at the ring below
    // it.
    pointer.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    pointer.GetTransform().SetLocalScale({1.4f, 1.4f, 1.0f});
    // The animator comes first because the state component is constructed with its address.
    auto& animator = hand.AddComponent<engine::Animator>(TutorialHandController());
    return hand.AddComponent<TutorialHandStateAnimation>(&animator);
}

// Darkens the field below the lifted objects (drawn on the layer "Effects", under "UI").
void BuildDim(engine::Transform& layout) {
    engine::SpriteRenderer& dim = AddWorldSprite(layout, "Tutorial Dim", engine::SpriteFactory::White());
    dim.SetColor(DimColor);
    // Both settings override those of AddWorldSprite; left on the layer "UI" at the hand's order,
    // the dimming would no longer lie under the lifted objects.
    dim.SetSortingLayerName("Effects");
    dim.SetSortingOrder(0);
    dim.GetTransform().SetLocalScale({DimSize.x, DimSize.y, 1.0f});
    // The centre is put at y = 320 * 0.25 = 80, so the sprite reaches from -80 up to 240, further
    // up than down. WorldPinned holds the position only; the scale set above is still relative to
    // the layout.
    dim.GetGameObject().AddComponent<WorldPinned>(engine::Vector3{0.0f, DimSize.y * 0.25f, 0.0f});
}

engine::GameObject& BuildArrow(engine::Transform& layout) {
    engine::Image& image =
        AddImage(layout, "Tutorial Arrow", ArtPieces::Icon(engine::IconShape::ArrowRight, HandColor),
                 engine::Placement::At({-300.0f, 0.0f}, {140.0f, 140.0f}));
    engine::GameObject& arrow = image.GetGameObject();
    auto& animation = arrow.AddComponent<engine::Animation>();
    auto& hint = arrow.AddComponent<TutorialArrowStateAnimation>();
    // Each clip goes to two places: the animation knows it by its own name, and the hint keeps it
    // by position in the list. Renaming or reordering clips therefore affects one or the other.
    for (const auto& clip : TutorialArrowClips()) {
        animation.AddClip(clip, clip->Name());
        hint._animClip.push_back(clip);
    }
    // This second call returns the same cached clips, so the front one is a clip that was already
    // added above.
    animation.SetClip(TutorialArrowClips().front());
    hint._anim = &animation;
    return arrow;
}

// Carries the two parts that TutorialSupport needs out of BuildPanel. It holds references, not
// copies, and serves only while the layout is being wired.
struct Panel {
    engine::UILabel& text;
    engine::GameObject& tapToContinue;
};

// The page at the top of the screen, inside the layout's faded content.
Panel BuildPanel(engine::Transform& content) {
    engine::PanelDef def;
    def.name = "Tutorial Panel";
    // The panel hangs from the middle of the top edge, 260 units below it.
    def.placement = engine::Placement::At({0.0f, -260.0f}, PanelSize, {0.5f, 1.0f}, {0.5f, 1.0f});
    def.color = screens::WindowColor;
    def.sprite = screens::RoundedBox();
    def.type = engine::Image::Type::Sliced;
    def.border = screens::RoundedBoxBorder();
    engine::GameObject& panel = engine::UIBuilder::CreatePanel(content, def).GetGameObject();
    auto& animator = panel.AddComponent<engine::Animator>(TutorialPanelController());
    panel.AddComponent<TutorialPopupAnimation>(&animator);
    // The text starts empty; its label is handed to TutorialSupport as the notification text.
    engine::UILabel& text =
        screens::AddText(panel.GetTransform(), "Text", "",
                         engine::Placement::At({0.0f, 25.0f}, {PanelSize.x - 80.0f, 220.0f}), 52.0f);
    engine::UILabel& tap = screens::AddText(
        panel.GetTransform(), "Tap To Continue", "Tap to continue",
        engine::Placement::At({0.0f, 40.0f}, {PanelSize.x - 80.0f, 60.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}),
        36.0f);
    return {text, tap.GetGameObject()};
}

AdditionalLayoutTutorial& BuildLayoutTutorial(engine::Transform& parent) {
    engine::GameObject& root =
        engine::UIBuilder::CreateElement(parent, "Layout Tutorial", engine::Placement::Stretch())
            .GetGameObject();
    auto& layout = root.AddComponent<AdditionalLayoutTutorial>();
    auto& manager = root.AddComponent<TutorialManager>();
    auto& support = root.AddComponent<TutorialSupport>();
    // Manager and support sit on the same object as the layout, and the manager reaches the hand,
    // arrow and texts through this pointer.
    manager._tutorialSupport = &support;
    engine::Transform& inside = root.GetTransform();

    // Taps on the field land here rather than on the canvas's background, whose tap would close the layout;
    // the tutorial's lifted balls stand in front of it, so in the tutorial state the field hears them too.
    engine::Image& catcher =
        AddImage(inside, "Tap Catcher", nullptr, engine::Placement::Stretch(), engine::Color::Clear());
    // AddImage turned the raycast target off, and without it this invisible image would catch no
    // taps.
    catcher.SetRaycastTarget(true);
    catcher.GetGameObject().AddComponent<FieldTapPassThrough>(
        FieldTapPassThrough{TouchSystemPlayableObject::TouchState::Tutorial});
    BuildDim(inside);
    support._tutorialHandStateAnimation = &BuildHand(inside);
    support._arrowHintObject = &BuildArrow(inside);
    engine::Button& close = screens::AddTapArea(inside, "Button Tutorial Close", engine::Color::Clear());
    // The close button has two listeners: this one tells the manager to start the closing
    // animation, and the next one deals with the panda.
    close.OnClick().AddListener(manager, &TutorialManager::EventTriggerDisablingAnimation);
    // A player who has seen the first level's tutorial through finds the panda looking up from then on.
    close.OnClick().AddListener([supportRef = engine::Ref<TutorialSupport>(&support)] {
        if (TutorialSupport* alive = supportRef.Get()) alive->PandaEyesUp(true);
    });
    // The button covers the whole screen, so it starts inactive; otherwise it would be there to
    // take taps from the start. The support component gets the object itself so that it can be
    // switched on.
    close.GetGameObject().SetActive(false);
    support._btnClose = &close.GetGameObject();

    // The content fades with the layout; the hand stays out of it, since it stands where its ball is.
    engine::GameObject& content =
        engine::UIBuilder::CreateElement(inside, "Tutorial Content", engine::Placement::Stretch())
            .GetGameObject();
    // The content starts fully transparent, and the show/hide animator below is what fades it. The
    // hand, arrow, dimming and close button are children of the root, so this alpha does not touch
    // them.
    content.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    auto& fade = content.AddComponent<engine::Animator>(LayoutShowHideController());
    content.AddComponent<ControllerAnimationShowHide>(&fade);
    Panel panel = BuildPanel(content.GetTransform());
    // Both pointers refer to parts of the panel in the scene, so they outlive the local Panel
    // value.
    support._notificationText = &panel.text;
    support._tapToContinueText = &panel.tapToContinue;
    return layout;
}

AdditionalLayoutTutorialWithIcons& BuildLayoutTutorialWithIcons(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "Layout Tutorial With Icons", "Something new!", {900.0f, 1000.0f});
    auto& layout = frame.root.AddComponent<AdditionalLayoutTutorialWithIcons>();
    engine::GameObject& page =
        engine::UIBuilder::CreateElement(frame.window, "Icons", engine::Placement::Stretch()).GetGameObject();
    auto& animation = page.AddComponent<engine::Animation>();
    // Adding the page must not start a clip by itself; TutorialIconsManager is given the animation
    // to play.
    animation.SetPlayAutomatically(false);
    // The clips are registered under their own names, "AppearTutorial" and "DissapearTutorial", so
    // a lookup by name depends on the strings in IconsAppearClip and IconsDissapearClip.
    animation.AddClip(IconsAppearClip(), IconsAppearClip()->Name());
    animation.AddClip(IconsDissapearClip(), IconsDissapearClip()->Name());
    auto& icons = page.AddComponent<TutorialIconsManager>();
    icons._animation = &animation;
    // The star and the ball are starting pictures; both image components are also handed to
    // NewKindsPage below.
    icons._leftImage =
        &AddImage(page.GetTransform(), "Left Icon", ArtPieces::Star(ArtPieces::ColorNamed("Orange")),
                  engine::Placement::At({-200.0f, 130.0f}, {260.0f, 260.0f}));
    icons._rightImage =
        &AddImage(page.GetTransform(), "Right Icon", ArtPieces::Ball(ArtPieces::ColorNamed("Blue")),
                  engine::Placement::At({200.0f, 130.0f}, {260.0f, 260.0f}));
    auto& kinds = page.AddComponent<NewKindsPage>();
    // The two components share the same pair of images, so these copies must come after the icon
    // manager's fields are filled; earlier they would not yet point to the images.
    kinds._leftImage = icons._leftImage;
    kinds._rightImage = icons._rightImage;
    icons._textDescription = &screens::AddText(
        page.GetTransform(), "Text",
        "Something new waits on this level. <color=#276BA1>Pop the balls next to it</color> to clear it!",
        engine::Placement::At({0.0f, -170.0f}, {780.0f, 260.0f}));
    engine::Button& back =
        screens::AddButton(page.GetTransform(), "Button Back", "OK",
                           engine::Placement::At({0.0f, 90.0f}, {340.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}),
                           screens::AcceptColor);
    auto& relay = back.GetGameObject().AddComponent<AdditionalLayoutButtonBack>();
    // One press does two things: it disables the icons page and passes the click to the relay,
    // which sits on the button's own object.
    back.OnClick().AddListener(icons, &TutorialIconsManager::Disable);
    back.OnClick().AddListener(relay, &AdditionalLayoutButtonBack::Click);
    return layout;
}

}  // namespace

TutorialScreens BuildTutorialScreens(engine::Transform& additionalLayouts) {
    AdditionalLayoutTutorial& tutorial = BuildLayoutTutorial(additionalLayouts);
    AdditionalLayoutTutorialWithIcons& withIcons = BuildLayoutTutorialWithIcons(additionalLayouts);
    auto& initialization = engine::CreateGameObject("Data Tutorial Initialization", &additionalLayouts)
                               .AddComponent<DataTutorialInitialization>();
    // The result holds references to components owned by the scene, so it is valid only as long as
    // those objects exist.
    return {tutorial, withIcons, initialization};
}

}  // namespace content
