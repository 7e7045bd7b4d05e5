/*
 * Creates the images, labels and buttons of the seasonal event under the three parents it is
 * given, adds the game's components to them and fills in the pointers through which those
 * components reach their parts. BuildSeasonalScreens runs one builder per screen and returns
 * references to the main components. Clicks go from a button to the listeners bound here, some on
 * a component of the button itself and some on the screen around it. The components are given
 * addresses of scene objects, so a part must not be destroyed or rebuilt on its own while its
 * component still uses it.
 */
#include "content/screens/SeasonalScreens.h"

#include <memory>
#include <string>

#include "app/holders/GiftIconsContentScriptableObject.h"
#include "content/screens/LayoutAnimations.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/SeasonalAnimations.h"
#include "content/templates/ArtPieces.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/layouts/AdditionalLayoutButtonClose.h"
#include "ui/layouts/ControllerAnimationShowHide.h"
#include "ui/seasonal/AdditionalLayoutChristmas.h"
#include "ui/seasonal/AdditionalLayoutChristmasButtonClaim.h"
#include "ui/seasonal/AdditionalLayoutChristmasButtonInformation.h"
#include "ui/seasonal/AdditionalLayoutChristmasGiftBox.h"
#include "ui/seasonal/BallChristmas.h"
#include "ui/seasonal/BallCristmasEvent.h"
#include "ui/seasonal/ButtonChristmas.h"
#include "ui/seasonal/ChristmasGiftBoxAnimation.h"
#include "ui/seasonal/ChristmasGiftBoxContainer.h"
#include "ui/seasonal/ChristmasGiftBoxIcons.h"
#include "ui/seasonal/ControllerAnimationShowHideChristmasGiftBox.h"
#include "ui/seasonal/PopUpLayoutChristmas.h"
#include "ui/seasonal/TimerChristmas.h"
#include "ui/widgets/TextManager.h"

namespace content {

namespace {

using engine::Placement;

// Used for the event screen only; the gift box and the information page pass their own sizes.
constexpr engine::Vector2 WindowSize{960.0f, 1300.0f};
// The number of lights and also of ornaments. The row width does not grow with it: at 8 the
// centres are 107.5 apart and the 90 wide ornaments leave gaps of 17.5, while 10 steps would put
// them 86 apart and make them overlap.
constexpr int Steps = 8;
constexpr engine::Color LightColor{1.0f, 0.85f, 0.3f, 1.0f};
constexpr engine::Color UnlitColor{0.55f, 0.6f, 0.7f, 1.0f};
constexpr engine::Color BarColor{0.85f, 0.9f, 0.95f, 1.0f};
constexpr engine::Color FillColor{0.3f, 0.75f, 0.45f, 1.0f};

// Images ignore touches unless the caller asks otherwise, so decoration does not take taps meant
// for a button. The sprite may be null, as for the progress fill and the gift icons.
engine::Image& AddImage(engine::Transform& parent, const std::string& name,
                        std::shared_ptr<const engine::Sprite> sprite, const Placement& placement,
                        engine::Color color = engine::Color::White(), bool raycastTarget = false) {
    engine::PanelDef def;
    def.name = name;
    def.placement = placement;
    def.color = color;
    def.sprite = std::move(sprite);
    def.raycastTarget = raycastTarget;
    return engine::UIBuilder::CreatePanel(parent, def);
}

engine::GameObject& AddContainer(engine::Transform& parent, const std::string& name,
                                 const Placement& placement) {
    return engine::UIBuilder::CreateElement(parent, name, placement).GetGameObject();
}

// Step i of `Steps`, spread over a row `width` wide.
float RowX(int i, float width) {
    // Centres the row on 0: with a width of 860, step 0 lies at -3.5 * 107.5 = -376.25 and step 7
    // at 376.25. Half a step stays free at both ends, which keeps the outer ornaments inside the
    // container.
    return (static_cast<float>(i) - (Steps - 1) / 2.0f) * width / Steps;
}

// Lights and ornaments use the same RowX positions, so light i hangs straight above ornament i.
// The screen receives just the two containers; the single lights and ornaments have to be reached
// through them.
void BuildTree(AdditionalLayoutChristmas& screen, engine::Transform& window) {
    engine::GameObject& lights =
        AddContainer(window, "Lights", Placement::At({0.0f, 330.0f}, {860.0f, 60.0f}));
    engine::GameObject& ornaments =
        AddContainer(window, "Ornaments", Placement::At({0.0f, 180.0f}, {860.0f, 140.0f}));
    for (int i = 0; i < Steps; ++i) {
        AddImage(lights.GetTransform(), "Light " + std::to_string(i + 1), ArtPieces::FlatDisc(LightColor),
                 Placement::At({RowX(i, 860.0f), 0.0f}, {44.0f, 44.0f}));
        engine::Image& unlit =
            AddImage(ornaments.GetTransform(), "Ornament " + std::to_string(i + 1),
                     ArtPieces::Ball(UnlitColor), Placement::At({RowX(i, 860.0f), 0.0f}, {90.0f, 90.0f}));
        // The lit ball is a child stretched over the unlit one, so switching it on covers the grey
        // ball without having to hide it.
        engine::Image& lit = AddImage(unlit.GetTransform(), "On",
                                      ArtPieces::Ball(ArtPieces::ColorNamed("Red")), Placement::Stretch());
        // Ornaments start unlit; BallChristmas gets the lit object as its "on" state and has no
        // separate object for "off", since the unlit image is the parent itself.
        lit.GetGameObject().SetActive(false);
        unlit.GetGameObject().AddComponent<BallChristmas>()._stateOn = &lit.GetGameObject();
    }
    screen._lightsContainer = &lights;
    screen._ballsContainer = &ornaments;
}

void BuildProgress(AdditionalLayoutChristmas& screen, engine::Transform& window) {
    // Shared by the bar's background and the amount label, so that the label stays centred on the
    // bar; move both by changing this one value.
    const Placement bar = Placement::At({0.0f, -20.0f}, {760.0f, 70.0f});
    engine::Image& back = AddImage(window, "Progress Bar", screens::RoundedBox(), bar, BarColor);
    // Slicing keeps the rounded corners at their own size while the middle stretches to 760 by 70;
    // the border must belong to the same sprite, or the corners would be cut in the wrong place.
    back.SetType(engine::Image::Type::Sliced);
    back.SetSliceBorder(screens::RoundedBoxBorder());
    // The fill is 20 units smaller than the bar both ways, which leaves a rim of 10 on each side.
    // Its position repeats the bar's by hand, so the two must be moved together.
    engine::Image& fill =
        AddImage(window, "Progress Fill", nullptr, Placement::At({0.0f, -20.0f}, {740.0f, 50.0f}), FillColor);
    fill.SetType(engine::Image::Type::Filled);
    fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Starts empty; from here on the screen drives the amount through _progressFill.
    fill.SetFillAmount(0.0f);
    screen._progressFill = &fill;
    screen._progressAmount = &screens::AddText(window, "Progress Amount", "", bar, 40.0f);
}

// Makes a chain on one object: TimerChristmas writes to the TextManager, which in turn holds the
// label. The screen is not told about the timer, so unlike the progress bar it works without the
// screen's fields.
void BuildTimer(engine::Transform& window) {
    engine::UILabel& label =
        screens::AddText(window, "Timer", "", Placement::At({0.0f, -140.0f}, {760.0f, 70.0f}));
    engine::GameObject& timer = label.GetGameObject();
    auto& text = timer.AddComponent<TextManager>();
    text.SetTextFields({&label});
    timer.AddComponent<TimerChristmas>()._textTimer = &text;
}

AdditionalLayoutChristmas& BuildEventScreen(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "Layout Christmas", "Reef Lights", WindowSize);
    auto& screen = frame.root.AddComponent<AdditionalLayoutChristmas>();
    BuildTree(screen, frame.window);
    BuildProgress(screen, frame.window);
    BuildTimer(frame.window);
    // Anchor and pivot are both the window's top left corner, so the offset reads as 60 to the
    // right and 40 down. The close button does the same from the top right corner.
    engine::Button& information =
        screens::AddButton(frame.window, "Button Information", "?",
                           Placement::At({60.0f, -40.0f}, {96.0f, 96.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}));
    auto& sound = information.GetGameObject().AddComponent<AdditionalLayoutChristmasButtonInformation>();
    // Two listeners share this click: the component on the button and then the screen, which
    // handles the request itself.
    information.OnClick().AddListener(sound, &AdditionalLayoutChristmasButtonInformation::Click);
    information.OnClick().AddListener(screen, &AdditionalLayoutChristmas::ClickButtonInformation);
    engine::Button& close = screens::AddButton(
        frame.window, "Button Close", "X",
        Placement::At({-24.0f, -24.0f}, {96.0f, 96.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}), screens::DeclineColor);
    // The close button is bound only to its own component, not to the screen, so closing does not
    // pass through AdditionalLayoutChristmas here.
    auto& relay = close.GetGameObject().AddComponent<AdditionalLayoutButtonClose>();
    close.OnClick().AddListener(relay, &AdditionalLayoutButtonClose::Click);
    return screen;
}

// Fills the loaded asset with sprites drawn in code, one for each kind of gift set here. A new
// kind of gift needs its sprite added here as well.
std::shared_ptr<GiftIconsContentScriptableObject> GiftSprites() {
    auto sprites = DataAsset::Load<GiftIconsContentScriptableObject>();
    sprites->_infinityLivesSprite = ArtPieces::Icon(engine::IconShape::Heart, ArtPieces::ColorNamed("Red"));
    sprites->_coinsSprite = ArtPieces::Ball(LightColor);
    sprites->_lineRowBoosterSprite = ArtPieces::Icon(engine::IconShape::Minus, ArtPieces::ColorNamed("Blue"));
    sprites->_crossBoosterSprite = ArtPieces::Icon(engine::IconShape::Plus, ArtPieces::ColorNamed("Blue"));
    sprites->_mineBombBoosterSprite = ArtPieces::Ball(ArtPieces::ColorNamed("Purple"));
    sprites->_pistolSprite = ArtPieces::Icon(engine::IconShape::Play, ArtPieces::ColorNamed("Orange"));
    sprites->_rocketsSprite = ArtPieces::Icon(engine::IconShape::ArrowRight, ArtPieces::ColorNamed("Orange"));
    sprites->_fanSprite = ArtPieces::Star(ArtPieces::ColorNamed("Green"));
    return sprites;
}

// Makes one gift slot with an icon and an amount below it. Both start without content, because
// which gift it shows is not known while the screen is being built.
ChristmasGiftIcon& BuildGift(engine::Transform& holder, const std::string& name, float x) {
    engine::GameObject& gift = AddContainer(holder, name, Placement::At({x, 0.0f}, {220.0f, 300.0f}));
    auto& icon = gift.AddComponent<ChristmasGiftIcon>();
    icon._giftIconImage =
        &AddImage(gift.GetTransform(), "Icon", nullptr, Placement::At({0.0f, 40.0f}, {180.0f, 180.0f}));
    icon._amountGiftsText =
        &screens::AddText(gift.GetTransform(), "Amount", "", Placement::At({0.0f, -110.0f}, {220.0f, 70.0f}));
    return icon;
}

// The box's window carries the gift box's own show/hide controller, so that its end closes only the box.
void UseGiftBoxController(engine::Transform& window) {
    // The window must already carry a ControllerAnimationShowHide, which BuildLayoutFrame is
    // relied on to add; the result is used without a null check.
    auto* plain = window.GetGameObject().GetComponent<ControllerAnimationShowHide>();
    // Read before the controller is destroyed, since `plain` must not be touched afterwards. The
    // animator is a component of its own and goes on to serve the new controller.
    engine::Animator* animator = plain->GetAnimator();
    // Removed at once and not at some later point, so that the window never has two show/hide
    // controllers acting on the same animator.
    engine::DestroyImmediate(*plain);
    window.GetGameObject().AddComponent<ControllerAnimationShowHideChristmasGiftBox>(animator);
}

AdditionalLayoutChristmasGiftBox& BuildGiftBox(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "Layout Christmas Gift Box", "A gift for you!", {900.0f, 1000.0f});
    // The swap comes before the layout component is added, so the layout never exists beside the
    // plain controller.
    UseGiftBoxController(frame.window);
    auto& layout = frame.root.AddComponent<AdditionalLayoutChristmasGiftBox>();

    engine::GameObject& box =
        AddContainer(frame.window, "Gift Box", Placement::At({0.0f, 40.0f}, {700.0f, 560.0f}));
    // The animator sits on the container and not on the closed box, so it stays active when the
    // closed and opened boxes are switched during the opening.
    auto& animator = box.AddComponent<engine::Animator>(GiftBoxController());
    box.AddComponent<ChristmasGiftBoxContainer>();
    auto& opening = box.AddComponent<ChristmasGiftBoxAnimation>();
    opening._animator = &animator;

    // The one image here that takes touches, because the button added to it below needs them to
    // notice the tap.
    engine::Image& closed =
        AddImage(box.GetTransform(), "Closed Box", ArtPieces::Box(ArtPieces::ColorNamed("Red"), 1.0f, 0.8f),
                 Placement::At({}, {360.0f, 300.0f}), engine::Color::White(), true);
    auto& tap = closed.GetGameObject().AddComponent<engine::Button>();
    // The opening clip is the feedback for the tap, so the button adds no colour or sprite change
    // of its own.
    tap.SetTransition(engine::Selectable::Transition::None);
    tap.OnClick().AddListener(opening, &ChristmasGiftBoxAnimation::OpenChest);
    engine::Image& opened =
        AddImage(box.GetTransform(), "Opened Box", ArtPieces::Box(ArtPieces::ColorNamed("Red"), 1.0f, 0.4f),
                 Placement::At({0.0f, -160.0f}, {360.0f, 150.0f}));
    opened.GetGameObject().SetActive(false);
    engine::GameObject& holder =
        AddContainer(box.GetTransform(), "Gifts", Placement::At({0.0f, 90.0f}, {600.0f, 320.0f}));
    auto& icons = holder.AddComponent<ChristmasGiftBoxIcons>();
    icons._spriteContainer = GiftSprites();
    // The two gifts are 220 wide with centres 260 apart, which leaves 40 between them.
    icons._firstChristmasGiftIcon = &BuildGift(holder.GetTransform(), "Gift 1", -130.0f);
    icons._secondChristmasGiftIcon = &BuildGift(holder.GetTransform(), "Gift 2", 130.0f);
    // The opened box and the gifts start hidden and the closed box stays visible, which is the
    // state the opening sets out from.
    holder.SetActive(false);
    // The tap is bound further up, before these pointers are set. That works because a click can
    // come only after the building is done, but all three must be set before this function
    // returns.
    opening._closedBoxObject = &closed.GetGameObject();
    opening._openedBoxObject = &opened.GetGameObject();
    opening._giftIconsHolderObject = &holder;

    engine::Button& claim = screens::AddButton(
        frame.window, "Button Claim", "Claim",
        Placement::At({0.0f, 90.0f}, {340.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}), screens::AcceptColor);
    auto& relay = claim.GetGameObject().AddComponent<AdditionalLayoutChristmasButtonClaim>();
    claim.OnClick().AddListener(relay, &AdditionalLayoutChristmasButtonClaim::Click);
    // The button's own component is bound first and the layout second; keep this order if the
    // layout's handler is to stay the last step of a claim.
    claim.OnClick().AddListener(layout, &AdditionalLayoutChristmasGiftBox::ClickButtonClaim);
    return layout;
}

PopUpLayoutChristmas& BuildInformation(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "PopUp Christmas", "Reef Lights", {900.0f, 900.0f});
    auto& popUp = frame.root.AddComponent<PopUpLayoutChristmas>();
    screens::AddText(
        frame.window, "Text",
        "Collect the festive balls on the levels. Every few balls light up the reef and open a gift!",
        Placement::At({0.0f, 0.0f}, {780.0f, 480.0f}));
    screens::AddPopUpCloseButton(frame.window);
    return popUp;
}

ButtonChristmas& BuildButton(engine::Transform& panels) {
    engine::Button& button =
        screens::AddButton(panels, "Button Christmas", "",
                           Placement::At({40.0f, -360.0f}, {140.0f, 140.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}));
    engine::GameObject& object = button.GetGameObject();
    AddImage(object.GetTransform(), "Icon", ArtPieces::Star(LightColor), Placement::Stretch(18.0f));
    // The animator has to exist before ButtonChristmas, whose constructor takes its address. The
    // controller's "Pulse" parameter is what starts and stops the pulsing.
    auto& animator = object.AddComponent<engine::Animator>(EventButtonController());
    auto& event = object.AddComponent<ButtonChristmas>(&animator);
    button.OnClick().AddListener(event, &ButtonChristmas::Click);
    return event;
}

// Takes the finished event button as the place to fly to, so the ball follows the button's real
// position instead of a copied coordinate.
BallCristmasEvent& BuildFlyingBall(engine::Transform& panels, engine::GameObject& button) {
    engine::GameObject& panel = AddContainer(panels, "Panel Christmas Ball", Placement::Stretch());
    auto& flying = panel.AddComponent<BallCristmasEvent>();
    engine::GameObject& start =
        AddContainer(panel.GetTransform(), "Start", Placement::At({0.0f, -200.0f}, {10.0f, 10.0f}));
    flying._startPoint = &start;
    flying._endPoint = &button;
    // The ball is placed exactly on the start point, at (0, -200), and has the size of an
    // ornament. Change both positions together, or the ball will rest somewhere other than where
    // its flight begins.
    flying._ball = &AddImage(panel.GetTransform(), "Ball", ArtPieces::Ball(ArtPieces::ColorNamed("Red")),
                             Placement::At({0.0f, -200.0f}, {90.0f, 90.0f}))
                        .GetGameObject();
    return flying;
}

}  // namespace

SeasonalScreens BuildSeasonalScreens(engine::Transform& additionalLayouts, engine::Transform& popUps,
                                     engine::Transform& panels) {
    AdditionalLayoutChristmas& screen = BuildEventScreen(additionalLayouts);
    AdditionalLayoutChristmasGiftBox& giftBox = BuildGiftBox(additionalLayouts);
    PopUpLayoutChristmas& information = BuildInformation(popUps);
    ButtonChristmas& button = BuildButton(panels);
    BallCristmasEvent& ball = BuildFlyingBall(panels, button.GetGameObject());
    // The struct holds references and owns nothing; they stay valid only as long as the scene
    // keeps these objects.
    return {screen, giftBox, information, button, ball};
}

}  // namespace content
