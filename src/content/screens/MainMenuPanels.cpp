/*
 * Builds the top panels and the bottom bar of the main menu as trees of UI objects under the
 * canvas it is given. Each builder makes the images and labels first, then adds the behaviour
 * component to the object that holds them and hands it pointers to those pieces, so the pieces
 * must exist before the component does. The "+" buttons are wired here to methods of the panel
 * components. The bar's buttons share one template that differs only in the button component's
 * type, and the map button alone gets extra children.
 */
#include <string>
#include <vector>

#include "app/lives/WinStreakState.h"
#include "content/scenes/SoundClips.h"
#include "content/screens/MainMenuAnimations.h"
#include "content/screens/MainMenuParts.h"
#include "content/screens/MainMenuScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/templates/ArtPieces.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteFactory.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/menu/PanelCoins.h"
#include "ui/menu/PanelLives.h"
#include "ui/menu/PanelMainSceneMenuButtonLives.h"
#include "ui/menu/PanelMainSceneMenuButtonMap.h"
#include "ui/menu/PanelMainSceneMenuButtonMapLevelManager.h"
#include "ui/menu/PanelMainSceneMenuButtonSettings.h"
#include "ui/menu/PanelMainSceneMenuButtonStore.h"
#include "ui/menu/PanelMainSceneMenuButtonTeams.h"
#include "ui/menu/PanelMenuSceneMain.h"
#include "ui/widgets/ButtonMainMenu.h"
#include "ui/widgets/TextManager.h"

namespace content {

namespace {

using menu::AddImage;
using menu::AddLabel;

// Only the height is fixed, because the bar takes its width from its anchors.
constexpr float BarHeight = 230.0f;
// AddBarButton divides the bar into this many equal columns, so it has to match the buttons that
// BuildMainMenuBar adds with indices 0 to 4. A button with index 5 would start at 5 / 5 = 1.0,
// beyond the right edge.
constexpr int ButtonCount = 5;
constexpr engine::Color LivesRed{0.95f, 0.3f, 0.35f, 1.0f};

// The size is the same wherever the icon goes: the heart fills 120 by 120 in the lives panel and
// 96 by 96 on the bar.
std::shared_ptr<const engine::Sprite> Icon(engine::IconShape shape, engine::Color color) {
    engine::IconSpec spec;
    spec.shape = shape;
    spec.size = 96;
    spec.color = color;
    return engine::SpriteFactory::Icon(spec);
}

engine::Button& AddRoundButton(engine::Transform& parent, const std::string& name, const std::string& text,
                               const engine::Placement& placement) {
    engine::Button& button = screens::AddButton(parent, name, text, placement, screens::AcceptColor);
    return button;
}

// The heart, the count and the infinity disc share the position (70, 0), so an active disc takes
// the place of the other two. The long and the short timer also overlap, and of these pairs the
// disc and the long timer start inactive.
void BuildLivesPanel(engine::Transform& canvas) {
    // Anchor and pivot are both the upper-left corner, so the offset puts the panel 40 from the
    // left edge and 150 below the top at any canvas size.
    engine::Image& back =
        AddImage(canvas, "Panel Lives",
                 engine::Placement::At({40.0f, -150.0f}, {470.0f, 130.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}),
                 menu::PanelColor);
    engine::Transform& panel = back.GetTransform();
    AddImage(panel, "Heart", engine::Placement::At({70.0f, 0.0f}, {120.0f, 120.0f}, {0.0f, 0.5f}),
             engine::Color::White(), Icon(engine::IconShape::Heart, LivesRed));
    engine::UILabel& amount =
        AddLabel(panel, "Lives Amount", "5",
                 engine::Placement::At({70.0f, 0.0f}, {100.0f, 100.0f}, {0.0f, 0.5f}), 52.0f, true);
    engine::Image& infinity =
        AddImage(panel, "Infinity", engine::Placement::At({70.0f, 0.0f}, {110.0f, 110.0f}, {0.0f, 0.5f}),
                 engine::Color::White(), menu::Disc(menu::Gold));
    AddLabel(infinity.GetTransform(), "Text", "INF", engine::Placement::Stretch(), 36.0f, true);
    infinity.GetGameObject().SetActive(false);
    engine::UILabel& timerLong =
        AddLabel(panel, "Timer Long", "",
                 engine::Placement::At({290.0f, 0.0f}, {300.0f, 100.0f}, {0.0f, 0.5f}), 52.0f);
    timerLong.GetGameObject().SetActive(false);
    engine::UILabel& timerShort =
        AddLabel(panel, "Timer Short", "",
                 engine::Placement::At({250.0f, 0.0f}, {220.0f, 100.0f}, {0.0f, 0.5f}), 46.0f);
    engine::Button& buy = AddRoundButton(panel, "Button Buy Lives", "+",
                                         engine::Placement::At({410.0f, 0.0f}, {96.0f, 96.0f}, {0.0f, 0.5f}));
    // Filled only when all the pieces exist. The labels are passed as labels, while the infinity
    // disc and the button are passed as whole objects, so the component can switch them on and off
    // with everything below them.
    PanelLives::Parts parts;
    parts.textTimerShort = &timerShort;
    parts.textTimerLong = &timerLong;
    parts.textLivesAmount = &amount;
    parts.iconInfinity = &infinity.GetGameObject();
    parts.button = &buy.GetGameObject();
    // The component sits on the panel's background object and is added before the click is wired,
    // since the listener needs it as its target.
    auto& lives = back.GetGameObject().AddComponent<PanelLives>(std::move(parts));
    buy.OnClick().AddListener(lives, &PanelLives::OpenLayoutBuyLives);
}

// Mirrors the lives panel at the right edge: anchor and pivot are the upper-right corner and the
// offset is -40. The "+" button is likewise placed from the panel's own right edge, 20 inside it,
// so it stays there if the panel's width changes.
void BuildCoinsPanel(engine::Transform& canvas) {
    engine::Image& back =
        AddImage(canvas, "Panel Coins",
                 engine::Placement::At({-40.0f, -150.0f}, {410.0f, 130.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}),
                 menu::PanelColor);
    AddImage(back.GetTransform(), "Coin",
             engine::Placement::At({70.0f, 0.0f}, {100.0f, 100.0f}, {0.0f, 0.5f}), engine::Color::White(),
             menu::Disc(menu::Gold));
    AddLabel(back.GetTransform(), "Text", "Shop",
             engine::Placement::At({190.0f, 0.0f}, {140.0f, 90.0f}, {0.0f, 0.5f}), 46.0f);
    engine::Button& open =
        AddRoundButton(back.GetTransform(), "Button Coins Store", "+",
                       engine::Placement::At({-20.0f, 0.0f}, {96.0f, 96.0f}, {1.0f, 0.5f}, {1.0f, 0.5f}));
    auto& coins = back.GetGameObject().AddComponent<PanelCoins>();
    open.OnClick().AddListener(coins, &PanelCoins::OpenLayoutStore);
}

// "Win Streak State" between the two top panels: one image per streak from 0 to 3, a row of that many stars,
// of which the player data's streak shows. Each image carries its own panel, so nothing shows before the
// streak does.
void BuildWinStreakState(engine::Transform& canvas) {
    engine::RectTransform& back = engine::UIBuilder::CreateElement(
        canvas, "Win Streak State", engine::Placement::At({0.0f, -300.0f}, {330.0f, 110.0f}, {0.5f, 1.0f}));
    // One star sprite is made and shared by all the images, 0 + 1 + 2 + 3 = 6 stars in total.
    engine::StarSpec spec;
    spec.color = {1.0f, 0.85f, 0.3f, 1.0f};
    const auto star = engine::SpriteFactory::Star(spec);
    std::vector<engine::Ref<engine::GameObject>> images;
    // The loop variable is both the number of stars and the position in `images`, so entry 2 is
    // the image for a streak of 2. WinStreakState gets the list without any other key, so the
    // order must stay ascending from 0.
    for (int streak = 0; streak <= 3; ++streak) {
        engine::Image& image = AddImage(back.GetTransform(), "Win Streak " + std::to_string(streak),
                                        engine::Placement::Stretch(), menu::PanelColor);
        // A streak of 0 runs the star loop zero times and would leave an empty panel, so it gets a
        // text instead.
        if (streak == 0)
            AddLabel(image.GetTransform(), "Text", "No streak", engine::Placement::Stretch(), 40.0f, true);
        for (int i = 0; i < streak; ++i) {
            // Centres the row on the panel. A streak of 3 gives x = -95, 0 and 95, and a streak of
            // 2 gives -47.5 and 47.5. The step of 95 leaves a gap of 5 between stars 90 wide.
            const float x = (static_cast<float>(i) - static_cast<float>(streak - 1) / 2.0f) * 95.0f;
            AddImage(image.GetTransform(), "Star " + std::to_string(i + 1),
                     engine::Placement::At({x, 0.0f}, {90.0f, 90.0f}), engine::Color::White(), star);
        }
        image.GetGameObject().SetActive(false);
        images.emplace_back(&image.GetGameObject());
    }
    back.GetGameObject().AddComponent<WinStreakState>(std::move(images));
}

// A bar button at `index`: its face, its picture (when it has one) above its label, and its grow animation.
template <class Button>
Button& AddBarButton(engine::Transform& bar, int index, const std::string& name, const std::string& text,
                     std::shared_ptr<const engine::Sprite> picture = nullptr) {
    // The columns are anchors, fractions of the bar's width: index 2 spans 0.4 to 0.6. Because the
    // face stretches between its anchors, the size (-16, -40) is a difference and makes it 16
    // narrower than its column and 40 lower than the bar, so 190 high in a bar of 230.
    const float left = static_cast<float>(index) / ButtonCount;
    const float right = static_cast<float>(index + 1) / ButtonCount;
    // The last argument makes the face catch taps. Images from AddImage let them through by
    // default, and then the button could not be pressed.
    engine::Image& face =
        AddImage(bar, name, {{left, 0.0f}, {right, 1.0f}, {0.5f, 0.5f}, {}, {-16.0f, -40.0f}},
                 screens::NeutralColor, nullptr, true);
    engine::GameObject& object = face.GetGameObject();
    AddLabel(face.GetTransform(), "Label", text,
             engine::Placement::At({0.0f, 36.0f}, {200.0f, 60.0f}, {0.5f, 0.0f}), 40.0f, true)
        .SetColor(screens::TitleColor);
    // The check is needed because AddImage draws a rounded box when it gets a null sprite, so a
    // button without a picture would show a box above its label.
    if (picture != nullptr)
        AddImage(face.GetTransform(), "Picture", engine::Placement::At({0.0f, 30.0f}, {96.0f, 96.0f}),
                 engine::Color::White(), std::move(picture));
    // The animator is added before the button because the button takes its address. Both sit on
    // the face's object, together with ButtonMainMenu.
    auto& animator = object.AddComponent<engine::Animator>(menu::BarButtonController());
    auto& button = object.AddComponent<Button>();
    button.SetAnimator(&animator);
    object.AddComponent<ButtonMainMenu>();
    return button;
}

}  // namespace

void BuildMainMenuTopPanels(engine::Transform& canvas) {
    BuildLivesPanel(canvas);
    BuildCoinsPanel(canvas);
    BuildWinStreakState(canvas);
}

PanelMenuSceneMain& BuildMainMenuBar(engine::Transform& canvas) {
    // The anchors run from (0, 0) to (1, 0) with no extra width, so the bar spans the canvas and
    // rises BarHeight from its bottom edge. The white sprite is passed explicitly, as AddImage
    // would otherwise round the bar's corners.
    engine::Image& back = AddImage(
        canvas, "Panel Menu", {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, BarHeight}},
        menu::BarColor, engine::SpriteFactory::White());
    engine::Transform& bar = back.GetTransform();
    // The index chooses the column, so the order on screen follows the indices and not the order
    // of these calls.
    AddBarButton<PanelMainSceneMenuButtonSettings>(bar, 0, "Bar Settings", "Settings",
                                                   ArtPieces::Glyph("\u2699", screens::TitleColor));
    AddBarButton<PanelMainSceneMenuButtonLives>(bar, 1, "Bar Lives", "Lives",
                                                Icon(engine::IconShape::Heart, LivesRed));
    // The map button shows the level number where the others show their picture.
    auto& map = AddBarButton<PanelMainSceneMenuButtonMap>(bar, 2, "Bar Map", "Play");
    AddBarButton<PanelMainSceneMenuButtonStore>(bar, 3, "Bar Store", "Store", menu::Disc(menu::Gold));
    AddBarButton<PanelMainSceneMenuButtonTeams>(bar, 4, "Bar Teams", "Teams",
                                                ArtPieces::Glyph("\u2691", screens::TitleColor));

    // Stands at (0, 30), where AddBarButton puts the other buttons' pictures, and starts empty.
    engine::UILabel& level = AddLabel(map.GetTransform(), "Bar Map Level", "",
                                      engine::Placement::At({0.0f, 30.0f}, {200.0f, 80.0f}), 50.0f, true);
    level.SetColor(screens::TitleColor);
    auto& text = level.GetGameObject().AddComponent<TextManager>();
    text.SetTextFields({engine::Ref<engine::UILabel>(&level)});
    auto& sound = level.GetGameObject().AddComponent<engine::AudioSource>();
    sound.SetClip(SoundClips::WonStar());
    // Keeps the clip from sounding by itself as soon as the label becomes active. The source is
    // handed to the level manager together with the text.
    sound.SetPlayOnAwake(false);
    level.GetGameObject().AddComponent<PanelMainSceneMenuButtonMapLevelManager>(&text, &sound);
    // Added to the bar's root after the buttons exist, since it takes a pointer to the map button.
    return back.GetGameObject().AddComponent<PanelMenuSceneMain>(&map);
}

}  // namespace content
