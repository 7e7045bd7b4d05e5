/*
 * Builds the level progress bar of the map page, the gift layout and the row of gift-time icons.
 * BuildLevelDots gathers ten dots, the chest's place, the pointer and the strip of a completed run
 * into the parts of one LayoutDotProgress, which gets them when they are ready. The gift layout
 * joins a clickable chest with three gift lines, and its collect button also raises the event that
 * completes the bar. The gift lines and the gift-time icons draw on one shared set of pictures.
 */
#include <string>
#include <vector>

#include "app/holders/GiftIconsContentScriptableObject.h"
#include "content/screens/LayoutAnimations.h"
#include "content/screens/MainMenuAnimations.h"
#include "content/screens/MainMenuParts.h"
#include "content/screens/MainMenuScreens.h"
#include "content/screens/PowerUpScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/templates/ArtPieces.h"
#include "core/events/EventsHolderCommon.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/leveldots/AdditionalLayoutGift.h"
#include "ui/leveldots/DotPointLevelProgression.h"
#include "ui/leveldots/DotProgressionChestMap.h"
#include "ui/leveldots/DotProgressionGiftAnimation.h"
#include "ui/leveldots/GiftIconsHolder.h"
#include "ui/leveldots/GiftTimeIconsHolder.h"
#include "ui/leveldots/LayoutDotProgress.h"
#include "ui/leveldots/LayoutGift.h"
#include "ui/leveldots/MainMenuLevelManager.h"
#include "ui/leveldots/RefresherDotProgression.h"
#include "ui/menu/PanelEvents.h"
#include "ui/widgets/TextManager.h"

namespace content {

namespace {

using menu::AddImage;
using menu::AddLabel;
using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Counts the dots without the chest, which takes the next index, 10, so the pointer has eleven
// places.
constexpr int DotCount = 10;
// Measured from centre to centre: with dots of 60 this leaves 24 between neighbours.
constexpr float DotSpacing = 84.0f;
constexpr float DotSize = 60.0f;
// Also the distance the completed strip travels, since its end pivot lies one bar width from its
// start pivot.
constexpr float BarWidth = 960.0f;
constexpr float DotAnimation = 1.0f;

SpritePtr Star(engine::Color color) {
    engine::StarSpec spec;
    spec.color = color;
    return engine::SpriteFactory::Star(spec);
}

// The corner radius stays 18 whatever the size. The shortest side asked for here is 48, which
// leaves room for two corners of 18; a box with a side under 36 would not.
SpritePtr Box(engine::Color color, int width = 128, int height = 96) {
    engine::RoundedBoxSpec spec;
    spec.width = width;
    spec.height = height;
    spec.cornerRadius = 18.0f;
    spec.color = color;
    spec.shading = 0.3f;
    return engine::SpriteFactory::RoundedBox(spec);
}

// The gift pictures, made once for the run.
std::shared_ptr<const GiftIconsContentScriptableObject> GiftSprites() {
    static const auto sprites = [] {
        auto s = std::make_shared<GiftIconsContentScriptableObject>();
        s->_coinsSprite = menu::Disc(menu::Gold);
        s->_infinityLivesSprite = menu::Disc({0.95f, 0.3f, 0.35f, 1.0f});
        // Wider and flatter than the default box, so the row booster reads as a line.
        s->_lineRowBoosterSprite = Box({0.3f, 0.7f, 0.95f, 1.0f}, 128, 48);
        s->_crossBoosterSprite = Star({0.55f, 0.35f, 0.9f, 1.0f});
        s->_mineBombBoosterSprite = menu::Disc({0.2f, 0.2f, 0.25f, 1.0f});
        s->_pistolSprite = Box({0.9f, 0.5f, 0.2f, 1.0f});
        s->_rocketsSprite = Box({0.9f, 0.25f, 0.25f, 1.0f}, 64, 128);
        s->_fanSprite = Star({0.4f, 0.85f, 0.8f, 1.0f});
        // The gift-time pictures say what each gift is: the power-ups' rockets, a booster's cross, the lives'
        // heart as the lives panel shows it.
        s->_giftTimePowerUpsPackSprites = ArtPieces::Glyph(RocketsGlyph, screens::DeclineColor);
        s->_giftTimeBoostesPackSprites =
            ArtPieces::Icon(engine::IconShape::Plus, ArtPieces::ColorNamed("Blue"));
        s->_giftTimeInfinityLivesSprite =
            ArtPieces::Icon(engine::IconShape::Heart, {0.95f, 0.3f, 0.35f, 1.0f});
        return s;
    }();
    return sprites;
}

// Centres the run of dots and chest on the bar: index 0 gives -420, index 5 gives 0 and index 9
// gives 336. The division uses 2.0f, so an odd count would keep its half step.
float DotX(int index) {
    return (static_cast<float>(index) - DotCount / 2.0f) * DotSpacing;
}

// The locked and the active picture lie on top of each other at the same size, and DotLevelObject
// receives both objects so that it can tell the two looks apart. The name counts from 1 while the
// index counts from 0.
DotLevelObject& AddDot(engine::Transform& dots, int index) {
    engine::RectTransform& place =
        engine::UIBuilder::CreateElement(dots, "Dot " + std::to_string(index + 1),
                                         engine::Placement::At({DotX(index), 0.0f}, {DotSize, DotSize}));
    engine::Image& locked = AddImage(place.GetTransform(), "Locked", engine::Placement::Stretch(),
                                     engine::Color::White(), menu::Disc(menu::Locked));
    engine::Image& active = AddImage(place.GetTransform(), "Active", engine::Placement::Stretch(),
                                     engine::Color::White(), menu::Disc(menu::Gold));
    // A new dot shows its locked look until it is switched.
    active.GetGameObject().SetActive(false);
    return place.GetGameObject().AddComponent<DotLevelObject>(&locked.GetGameObject(),
                                                              &active.GetGameObject());
}

// The end of the bar: the place the pointer walks to, with the chest on it.
DotLevelObject& AddChest(engine::Transform& dots) {
    // Index 10 gives 420, and the extra 20 moves the place to 440. The chest, 130 wide, then
    // begins at 375, just clear of the last dot's edge at 366.
    engine::RectTransform& place = engine::UIBuilder::CreateElement(
        dots, "Chest Place", engine::Placement::At({DotX(DotCount) + 20.0f, 0.0f}, {DotSize, DotSize}));
    engine::Image& chest =
        AddImage(place.GetTransform(), "Chest", engine::Placement::At({}, {130.0f, 110.0f}),
                 engine::Color::White(), Box({0.75f, 0.45f, 0.2f, 1.0f}));
    // The lid is a child of the chest picture, so it grows and shrinks with it.
    AddImage(chest.GetTransform(), "Lid", engine::Placement::At({0.0f, 20.0f}, {120.0f, 26.0f}), menu::Gold);
    // The animator sits on the chest picture and not on its place, so the scale clips leave the
    // place itself, which is the pointer's target, untouched. At scale 0 only the picture
    // vanishes.
    auto& animator = chest.GetGameObject().AddComponent<engine::Animator>(menu::ChestMapController());
    chest.GetGameObject().AddComponent<DotProgressionChestMap>(&animator);
    // The place has no locked or active picture, so this component is made without any.
    return place.GetGameObject().AddComponent<DotLevelObject>();
}

engine::GameObject& AddPointer(engine::Transform& bar) {
    // Starts on the first dot, at -420. It takes the same x values as the dots because the normal
    // mode stretches over the whole bar and so shares its centre.
    engine::Image& pointer = AddImage(bar, "Pointer", engine::Placement::At({DotX(0), 0.0f}, {96.0f, 96.0f}),
                                      engine::Color::White(), Star(menu::Gold));
    auto& animation = pointer.GetGameObject().AddComponent<engine::Animation>();
    // The clips are registered under the component's own names, so a change of those names needs
    // no change here.
    animation.AddClip(menu::PointerBounceClip(), DotPointLevelProgression::Bounce);
    animation.AddClip(menu::PointerHopClip(), DotPointLevelProgression::GoToNextDot);
    // Neither clip starts by itself; the pointer stays still until one is asked for.
    animation.SetPlayAutomatically(false);
    pointer.GetGameObject().AddComponent<DotPointLevelProgression>(&animation);
    return pointer.GetGameObject();
}

// The completed bar: a strip that slides in from the end pivot to the start pivot.
engine::GameObject& AddWinMode(engine::Transform& bar) {
    engine::RectTransform& win =
        engine::UIBuilder::CreateElement(bar, "Win Mode", engine::Placement::Stretch());
    // Anchor and pivot are both the lower left corner, so a position of 0 lays the strip's left
    // edge on the bar's left edge.
    const engine::Placement corner =
        engine::Placement::At({}, {BarWidth, 100.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    engine::RectTransform& start =
        engine::UIBuilder::CreateElement(win.GetTransform(), "Start Pivot", corner);
    engine::Placement endCorner = corner;
    endCorner.position = {BarWidth, 0.0f};
    engine::RectTransform& end = engine::UIBuilder::CreateElement(win.GetTransform(), "End Pivot", endCorner);
    // Begins at the end pivot, with its left edge at 960, which is the bar's right edge. It
    // therefore lies wholly beside the bar before it slides in.
    engine::Image& strip = AddImage(win.GetTransform(), "Strip", endCorner, menu::Gold);
    AddLabel(strip.GetTransform(), "Text", "Run complete!", engine::Placement::Stretch(), 52.0f, true);
    // The two pivots are plain rectangles without pictures and serve only as positions. They have
    // the strip's anchor, pivot and size, so their positions can be used for it directly.
    win.GetGameObject().AddComponent<RefresherDotProgression>(
        &engine::RectTransform::Of(strip.GetGameObject()), &start, &end, DotAnimation);
    // Hidden at the start, leaving the normal mode as the one in view.
    win.GetGameObject().SetActive(false);
    return win.GetGameObject();
}

void AddLevelPanel(engine::Transform& page) {
    engine::RectTransform& panel = engine::UIBuilder::CreateElement(
        page, "Panel Level", engine::Placement::At({0.0f, 330.0f}, {700.0f, 160.0f}));
    AddImage(panel.GetTransform(), "Back", engine::Placement::Stretch(), menu::PanelColor);
    // Created blank, because the level is not known here; MainMenuLevelManager is given the text
    // to write to.
    engine::UILabel& label =
        AddLabel(panel.GetTransform(), "Level", "", engine::Placement::Stretch(), 88.0f, true);
    auto& text = label.GetGameObject().AddComponent<TextManager>();
    // The field is set before the level manager is attached, so the manager never gets a text that
    // has no label behind it.
    text.SetTextFields({engine::Ref<engine::UILabel>(&label)});
    label.GetGameObject().AddComponent<MainMenuLevelManager>(&text);
    panel.GetGameObject().AddComponent<PanelEvents>();
}

// One gift line of the gift layout.
void AddGiftLine(engine::Transform& window, GiftIconsHolder::GiftType type, float x) {
    engine::RectTransform& line =
        engine::UIBuilder::CreateElement(window, "Gift Line " + std::to_string(static_cast<int>(type)),
                                         engine::Placement::At({x, -120.0f}, {220.0f, 260.0f}));
    engine::Image& image =
        AddImage(line.GetTransform(), "Image", engine::Placement::At({0.0f, 40.0f}, {150.0f, 150.0f}),
                 engine::Color::White(), engine::SpriteFactory::White());
    // The picture starts hidden and the amount blank, so a line without a gift shows nothing.
    image.GetGameObject().SetActive(false);
    engine::UILabel& amount = screens::AddText(line.GetTransform(), "Amount", "",
                                               engine::Placement::At({0.0f, -90.0f}, {200.0f, 70.0f}), 52.0f);
    const auto sprites = GiftSprites();
    // Every line gets the same full set whatever its type, and the type passed beside it tells the
    // lines apart. The boosters offer a row and a cross picture, the power-ups a pistol and a fan.
    GiftIconsHolder::Sprites lineSprites{sprites->_coinsSprite,
                                         {sprites->_lineRowBoosterSprite, sprites->_crossBoosterSprite},
                                         {sprites->_pistolSprite, sprites->_fanSprite}};
    line.GetGameObject().AddComponent<GiftIconsHolder>(type, std::move(lineSprites), &image, &amount);
}

}  // namespace

LayoutDotProgress& BuildLevelDots(engine::Transform& page) {
    AddLabel(page, "Title", "Reef <color=#FFD23F>Pop</color>",
             engine::Placement::At({0.0f, -330.0f}, {900.0f, 200.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}), 130.0f,
             true);
    AddLevelPanel(page);
    engine::RectTransform& bar = engine::UIBuilder::CreateElement(
        page, "Level Dots", engine::Placement::At({0.0f, 120.0f}, {BarWidth, 140.0f}));
    engine::Transform& barTransform = bar.GetTransform();
    AddImage(barTransform, "Back", engine::Placement::Stretch(), menu::PanelColor);
    // Holds the dots and the chest under one object, so they can be hidden together when the
    // completed strip takes over. The bar's back stays outside it and remains in view.
    engine::RectTransform& normal =
        engine::UIBuilder::CreateElement(barTransform, "Normal Mode", engine::Placement::Stretch());
    LayoutDotProgress::Parts parts;
    // The order is the order of progress: entries 0 to 9 are the dots from left to right, and the
    // chest must follow as entry 10.
    for (int i = 0; i < DotCount; ++i) parts.dotCurrentLevel.emplace_back(&AddDot(normal.GetTransform(), i));
    parts.dotCurrentLevel.emplace_back(&AddChest(normal.GetTransform()));
    parts.normalModeDotProgressionObject = &normal.GetGameObject();
    // The pointer belongs to the bar and not to the normal mode, so it has to be shown and hidden
    // separately from the dots. Being added after them, it lies above them.
    parts.currentLevelProgressionHelper = &AddPointer(barTransform);
    parts.winModeDotProgressionObject = &AddWinMode(barTransform);
    // Attached last, because the parts must be complete when they are moved in.
    return bar.GetGameObject().AddComponent<LayoutDotProgress>(std::move(parts));
}

AdditionalLayoutGift& BuildAdditionalLayoutGift(engine::Transform& parent) {
    screens::LayoutFrame frame =
        screens::BuildLayoutFrame(parent, "Layout Gift", "Level gift!", {900.0f, 1000.0f});
    // Both components sit on the frame's root, next to each other, and the collect button needs
    // this reference later.
    auto& layout = frame.root.AddComponent<AdditionalLayoutGift>();
    frame.root.AddComponent<LayoutGift>();
    engine::Transform& window = frame.window;

    DotProgressionGiftAnimation::Parts chest;
    chest.closedChestSprite = Box({0.75f, 0.45f, 0.2f, 1.0f});
    chest.openedChestSprite = Box(menu::Gold);
    // Added before the chest so that it lies behind it. Both are centred on the same point, and
    // the shine's 360 units reach out past the chest's 260 by 200.
    engine::Image& shine = AddImage(window, "Shine", engine::Placement::At({0.0f, 170.0f}, {360.0f, 360.0f}),
                                    engine::Color::White(), Star({1.0f, 0.95f, 0.6f, 0.8f}));
    // The last argument makes the picture a raycast target; without it the button added below
    // would receive no clicks.
    engine::Image& chestImage =
        AddImage(window, "Chest", engine::Placement::At({0.0f, 170.0f}, {260.0f, 200.0f}),
                 engine::Color::White(), chest.closedChestSprite, true);
    // Sits on the chest picture itself, so the clip scales the chest and leaves the shine and the
    // hint at their size.
    auto& animation = chestImage.GetGameObject().AddComponent<engine::Animation>();
    animation.AddClip(menu::GiftChestOpenClip(), DotProgressionGiftAnimation::OpenChestClip);
    // The clip waits for the chest to be opened instead of running as soon as the layout appears.
    animation.SetPlayAutomatically(false);
    engine::UILabel& tap = screens::AddText(window, "Tap To Open", "Tap the chest!",
                                            engine::Placement::At({0.0f, 20.0f}, {700.0f, 80.0f}));
    chest.chestImage = &chestImage;
    chest.animatedShineObject = &shine.GetGameObject();
    chest.animation = &animation;
    chest.textTaptocontinueObject = &tap.GetGameObject();
    // The parts are moved in here, so they must all be set before this line, and the local
    // animation reference is used from then on instead of them.
    auto& chestAnimation =
        chestImage.GetGameObject().AddComponent<DotProgressionGiftAnimation>(std::move(chest));
    auto& chestButton = chestImage.GetGameObject().AddComponent<engine::Button>();
    // The button adds no look of its own for pressed or highlighted, so the chest's appearance is
    // left to its sprites and its clip.
    chestButton.SetTransition(engine::Selectable::Transition::None);
    chestButton.OnClick().AddListener(chestAnimation, &DotProgressionGiftAnimation::OpenChest);

    AddGiftLine(window, GiftIconsHolder::GiftType::Coins, -260.0f);
    AddGiftLine(window, GiftIconsHolder::GiftType::Boosters, 0.0f);
    AddGiftLine(window, GiftIconsHolder::GiftType::Powerups, 260.0f);
    engine::Button& collect =
        screens::AddButton(window, "Button Collect", "Collect",
                           engine::Placement::At({0.0f, 90.0f}, {340.0f, 120.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}),
                           screens::AcceptColor);
    // Anchored to the window's lower edge, the button keeps its 90 units above it if the window's
    // height changes. Its first listener asks the layout to go back.
    collect.OnClick().AddListener(layout, &AdditionalLayoutGift::ClickButtonBack);
    // The bar shows its completed run while the layout goes.
    collect.OnClick().AddListener([] { EventsHolderCommon::WinDotModeProgression(); });
    return layout;
}

GiftTimeIconsHolder& AddGiftTimeIcons(engine::Transform& window) {
    engine::RectTransform& row = engine::UIBuilder::CreateElement(
        window, "Gift Time Icons", engine::Placement::At({0.0f, -60.0f}, {800.0f, 260.0f}));
    // Holds plain pointers only to pass them on: the components belong to their game objects, and
    // the list ends with this function.
    std::vector<GiftIcon*> icons;
    for (int i = 0; i < 3; ++i) {
        // The middle icon has index 1, so the offsets come out as -260, 0 and 260.
        engine::RectTransform& place = engine::UIBuilder::CreateElement(
            row.GetTransform(), "Gift Icon " + std::to_string(i + 1),
            engine::Placement::At({(static_cast<float>(i) - 1.0f) * 260.0f, 0.0f}, {220.0f, 260.0f}));
        engine::Image& image =
            AddImage(place.GetTransform(), "Image", engine::Placement::At({0.0f, 40.0f}, {150.0f, 150.0f}),
                     engine::Color::White(), engine::SpriteFactory::White());
        engine::UILabel& label = screens::AddText(
            place.GetTransform(), "Text", "", engine::Placement::At({0.0f, -95.0f}, {200.0f, 70.0f}), 52.0f);
        // The text component gets its label before the icon is created, so the icon receives a
        // text that is ready to be written.
        auto& text = label.GetGameObject().AddComponent<TextManager>();
        text.SetTextFields({engine::Ref<engine::UILabel>(&label)});
        icons.push_back(&place.GetGameObject().AddComponent<GiftIcon>(&image, &text));
    }
    // Reads exactly three entries, so the loop's count must not fall below three. The pictures are
    // the same shared set that the gift lines use, not a second copy.
    return row.GetGameObject().AddComponent<GiftTimeIconsHolder>(GiftSprites(), icons[0], icons[1], icons[2]);
}

}  // namespace content
