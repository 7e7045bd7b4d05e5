/*
 * Builds the power-ups' menu, the helper window, and the panels and world objects of the pistol
 * and the rockets. BuildPowerUpScreens first looks up the panels' canvas and the game camera, then
 * calls one builder after another. Screen pieces go below the canvas, while pistols and rocket
 * paths are world objects below the camera and so move with it. Components receive their
 * references through fields that are set right after they are added. The fan gets no panel here,
 * as its animation plays on its button's picture.
 */
#include <string>

#include "content/screens/CanvasGroupAlphaBinder.h"
#include "content/screens/LayoutAnimations.h"
#include "content/screens/PowerUpAnimations.h"
#include "content/screens/PowerUpScreens.h"
#include "content/screens/ScreenParts.h"
#include "content/templates/ArtPieces.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/canvases/CanvasManagerPanels.h"
#include "ui/elements/UIPanel.h"
#include "ui/panels/PanelParentPlaceCommonBottom.h"
#include "ui/powerups/MenuPowerUps.h"
#include "ui/powerups/PanelPowerUpsButtonFanIcon.h"
#include "ui/powerups/PanelPowerUpsButtonPistolIcon.h"
#include "ui/powerups/PanelPowerUpsElementsPistol.h"
#include "ui/powerups/PanelPowerUpsElementsRockets.h"
#include "ui/powerups/PanelPowerUpsHelper.h"
#include "ui/powerups/PowerUpsButtonOf.h"
#include "ui/powerups/PowerUpsInformationOf.h"
#include "ui/widgets/InformationStateCounter.h"

namespace content {

namespace {

using engine::Placement;
using engine::Vector2;

constexpr engine::Color Gold{1.0f, 0.82f, 0.25f, 1.0f};
constexpr engine::Color Badge{0.93f, 0.3f, 0.3f, 1.0f};
constexpr float ButtonSize = 200.0f;

// Pictures never catch taps, so those laid over a button leave the press to the button itself. The
// sprite is used as given, without a fallback for null.
engine::Image& Picture(engine::Transform& parent, const std::string& name, const Placement& placement,
                       std::shared_ptr<const engine::Sprite> sprite,
                       engine::Color color = engine::Color::White()) {
    engine::PanelDef def;
    def.name = name;
    def.placement = placement;
    def.color = color;
    def.sprite = std::move(sprite);
    def.raycastTarget = false;
    return engine::UIBuilder::CreatePanel(parent, def);
}

// A badge in the button's upper-right corner: the stock, or a "+" to buy.
template <class Information>
void AddBadge(engine::Transform& button) {
    // Anchor and pivot are the button's upper-right corner, and the offset (10, 10) pushes the
    // badge 10 beyond it on both sides.
    engine::Transform& badge =
        engine::UIBuilder::CreateElement(
            button, "Badge", Placement::At({10.0f, 10.0f}, {80.0f, 80.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}))
            .GetTransform();
    // Sits on the badge itself, above the two alternatives "Amount" and "Buy", so either can be
    // hidden without switching off the component that holds them.
    auto& information = badge.GetGameObject().AddComponent<Information>();
    engine::Image& amount = Picture(badge, "Amount", Placement::Stretch(), ArtPieces::FlatDisc(Badge));
    engine::UILabel& label =
        screens::AddText(amount.GetTransform(), "Text", "0", Placement::Stretch(), 40.0f);
    label.SetColor(engine::Color::White());
    auto& counter = amount.GetGameObject().AddComponent<InformationStateCounter>();
    counter.SetLabel(&label);
    engine::Image& buy =
        Picture(badge, "Buy", Placement::Stretch(), ArtPieces::FlatDisc(screens::AcceptColor));
    screens::AddText(buy.GetTransform(), "Text", "+", Placement::Stretch(), 48.0f)
        .SetColor(engine::Color::White());
    // Both states fill the same square. The amount is a counter because its label changes, while
    // the buy state has a fixed "+" and needs only the plain InformationState.
    information._amount = &counter;
    information._buy = &buy.GetGameObject().AddComponent<InformationState>();
}

// A power-up button with its highlight, picture and badge; returns the picture.
template <class Button, class Information>
engine::GameObject& AddPowerUpButton(engine::Transform& menu, const std::string& name, float x,
                                     std::shared_ptr<const engine::Sprite> icon) {
    engine::ButtonDef def;
    def.name = name;
    def.placement = Placement::At({x, 0.0f}, {ButtonSize, ButtonSize});
    def.color = screens::WindowColor;
    engine::Button& pressed = engine::UIBuilder::CreateButton(menu, def);
    engine::Transform& button = pressed.GetTransform();
    // The negative margin lets the ring reach past the button's edges, where the button's face
    // does not cover it. The icon's margin of 30 keeps it inside.
    engine::Image& shining =
        Picture(button, "Shining", Placement::Stretch(-24.0f), ArtPieces::Ring(Gold, 0.1f), Gold);
    engine::Image& picture = Picture(button, "Icon", Placement::Stretch(30.0f), std::move(icon));
    // The `Button` parameter here is a power-up component, not the engine's button. It has to
    // offer `_shinig` and `_icon` and derive from PowerUpsButtonsAbstract, whose Click is
    // registered for every such button.
    auto& component = pressed.GetGameObject().AddComponent<Button>();
    component._shinig = &shining.GetGameObject().AddComponent<UIPanel>();
    component._icon = &picture.GetGameObject().AddComponent<UIPanel>();
    pressed.OnClick().AddListener(component, &PowerUpsButtonsAbstract::Click);
    AddBadge<Information>(button);
    // The caller gets the picture and not the button, so an animator added to it scales the icon
    // alone and leaves the highlight and the badge still.
    return picture.GetGameObject();
}

// The buttons stand at x = -300, 0 and 300. At 200 wide they leave gaps of 100 and end at -400 and
// 400, inside the menu's width of 1000.
void BuildMenuPowerUps(engine::Transform& panels) {
    engine::Transform& menu = engine::UIBuilder::CreateElement(
                                  panels, "Menu Power-Ups",
                                  Placement::At({0.0f, 40.0f}, {1000.0f, 240.0f}, {0.5f, 0.0f}, {0.5f, 0.0f}))
                                  .GetTransform();
    menu.GetGameObject().AddComponent<MenuPowerUps>();
    engine::GameObject& pistol = AddPowerUpButton<ButtonPistol, InformationPistol>(
        menu, "Button Pistol", -300.0f, ArtPieces::Glyph(PistolGlyph, screens::TitleColor));
    // The right side of an assignment is evaluated first, so the animator is added before the icon
    // component that refers to it. The fan below relies on the same order.
    pistol.AddComponent<PanelPowerUpsButtonPistolIcon>()._animator =
        &pistol.AddComponent<engine::Animator>(PistolIconController());
    // The returned picture is dropped, because the rockets' icon has no animation of its own.
    AddPowerUpButton<ButtonRockets, InformationRockets>(
        menu, "Button Rockets", 0.0f, ArtPieces::Glyph(RocketsGlyph, screens::DeclineColor));
    engine::GameObject& fan = AddPowerUpButton<ButtonFan, InformationFan>(
        menu, "Button Fan", 300.0f, ArtPieces::Glyph(FanGlyph, screens::NeutralColor));
    fan.AddComponent<PanelPowerUpsButtonFanIcon>()._animator =
        &fan.AddComponent<engine::Animator>(FanBlowController());
}

void BuildHelper(engine::Transform& panels) {
    engine::Transform& root =
        engine::UIBuilder::CreateElement(
            panels, "Panel Power-Ups Helper",
            Placement::At({0.0f, -260.0f}, {940.0f, 260.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}))
            .GetTransform();
    engine::GameObject& object = root.GetGameObject();
    CanvasGroupAlphaBinder::Register();
    // Makes the window and everything in it invisible at the start while the object itself stays
    // active, so its animator can run.
    object.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    auto& helper = object.AddComponent<PanelPowerUpsHelper>();
    helper._animator = &object.AddComponent<engine::Animator>(BackgroundShowHideController());
    engine::PanelDef window;
    window.name = "Window";
    window.color = screens::WindowColor;
    window.sprite = screens::RoundedBox();
    window.type = engine::Image::Type::Sliced;
    window.border = screens::RoundedBoxBorder();
    engine::Transform& frame = engine::UIBuilder::CreatePanel(root, window).GetTransform();
    // The three icons share one place, so the helper holds a reference to each and they are meant
    // to be shown one at a time.
    const Placement iconPlace = Placement::At({40.0f, 0.0f}, {180.0f, 180.0f}, {0.0f, 0.5f}, {0.0f, 0.5f});
    // Makes one icon and returns its UIPanel. The glyphs and colours repeat those of the menu's
    // buttons, so a change there has to be made here as well.
    auto icon = [&](const char* name, const std::string& glyph, engine::Color color) {
        return &Picture(frame, name, iconPlace, ArtPieces::Glyph(glyph, color))
                    .GetGameObject()
                    .AddComponent<UIPanel>();
    };
    helper._iconPistol = icon("Icon Pistol", PistolGlyph, screens::TitleColor);
    helper._iconRockets = icon("Icon Rockets", RocketsGlyph, screens::DeclineColor);
    helper._iconFan = icon("Icon Fan", FanGlyph, screens::NeutralColor);
    // Name and description both begin at x = 250, just right of the icons, which end at 40 + 180 =
    // 220. The name hangs from the window's top and the description stands on its bottom, and both
    // start empty.
    helper._name = &screens::AddText(
        frame, "Name", "", Placement::At({250.0f, -30.0f}, {650.0f, 80.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}),
        52.0f);
    helper._description = &screens::AddText(
        frame, "Description", "",
        Placement::At({250.0f, 30.0f}, {650.0f, 120.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}), 34.0f);
}

// The position is relative to the parent, so an object below the camera keeps its place in the
// view when the camera moves.
engine::GameObject& WorldObject(engine::Transform& parent, const std::string& name,
                                engine::Vector3 localPosition) {
    engine::GameObject& object = engine::CreateGameObject(name, &parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object;
}

// A pistol in the world: its grip (first child, the picture) and its muzzle (second child).
engine::GameObject& BuildPistol(engine::Transform& camera, const std::string& name, float x) {
    // The depth of 10 keeps the pistol away from the camera's own position, where it could not be
    // seen.
    engine::GameObject& pistol = WorldObject(camera, name, {x, -10.5f, 10.0f});
    auto& grip = WorldObject(pistol.GetTransform(), "Grip", {}).AddComponent<engine::SpriteRenderer>();
    grip.SetSprite(ArtPieces::Box(screens::TitleColor, 1.4f, 0.5f, 0.15f, engine::Color::White()));
    grip.SetSortingLayerName("UI");
    // Created after the grip, because children are told apart by their order. It has no renderer
    // and only marks a position.
    WorldObject(pistol.GetTransform(), "Muzzle", {0.8f, 0.0f, 0.0f});
    return pistol;
}

// The panel on the canvas carries the component and the shot's animator, while the two pistols it
// refers to live below the camera. They are mirrored at x = -7 and 7, and each goes to the field
// of its own side.
void BuildPistolPanel(engine::Transform& panels, engine::Transform& camera) {
    engine::Transform& root =
        engine::UIBuilder::CreateElement(panels, "Panel Power-Ups Pistol", Placement::Stretch())
            .GetTransform();
    auto& pistol = root.GetGameObject().AddComponent<PanelPowerUpsElementsPistol>();
    pistol._animator = &root.GetGameObject().AddComponent<engine::Animator>(PistolShotController());
    pistol._fireLeft = &BuildPistol(camera, "Pistol Left", -7.0f);
    pistol._fireRight = &BuildPistol(camera, "Pistol Right", 7.0f);
}

void BuildRocketsPanel(engine::Transform& panels, engine::Transform& camera) {
    engine::Transform& root =
        engine::UIBuilder::CreateElement(panels, "Panel Power-Ups Rockets", Placement::Stretch())
            .GetTransform();
    auto& rockets = root.GetGameObject().AddComponent<PanelPowerUpsElementsRockets>();
    // The common root carries the depth of 10, so the spawn and the path points below it keep z =
    // 0.
    engine::GameObject& world = WorldObject(camera, "Rockets", {0.0f, 0.0f, 10.0f});
    // At y = -14 the rockets' start lies below the lowest inner point, which is at -8.
    rockets._spawn = &WorldObject(world.GetTransform(), "Spawn", {0.0f, -14.0f, 0.0f});
    // Each path's children are its rocket's inner points: one swings left, one climbs straight, one right.
    auto path = [&world](const char* name, engine::Vector3 first, engine::Vector3 second) {
        engine::GameObject& made = WorldObject(world.GetTransform(), name, {});
        // The points must be created in the order of flight, as that order becomes the order of
        // the children. The returned address stays valid after the lambda ends, because the scene
        // holds the object.
        WorldObject(made.GetTransform(), "Point 1", first);
        WorldObject(made.GetTransform(), "Point 2", second);
        return &made;
    };
    // The first and the third path mirror each other: x goes from -7 to -5 on one and from 7 to 5
    // on the other, while both climb from y = -8 to 4.
    rockets._positionVerticesRocketFirst = path("Path First", {-7.0f, -8.0f, 0.0f}, {-5.0f, 4.0f, 0.0f});
    rockets._positionVerticesRocketSecond = path("Path Second", {0.0f, -6.0f, 0.0f}, {0.0f, 6.0f, 0.0f});
    rockets._positionVerticesRocketThird = path("Path Third", {7.0f, -8.0f, 0.0f}, {5.0f, 4.0f, 0.0f});
}

engine::GameObject* CameraOf(engine::GameObject& gameView) {
    // Returns in its first pass, so it yields the first camera found, inactive ones included, and
    // null when the view has none.
    for (engine::Camera* camera : gameView.GetComponentsInChildren<engine::Camera>(true))
        return &camera->GetGameObject();
    return nullptr;
}

}  // namespace

void BuildPowerUpScreens(engine::GameObject& gameView) {
    auto* manager = engine::FindObjectOfType<CanvasManagerPanels>(true);
    engine::GameObject* camera = CameraOf(gameView);
    // Both are checked before anything is built, so a failure leaves no half-made screens. If both
    // are absent, the message names only the canvas.
    if (manager == nullptr || camera == nullptr) {
        engine::Debug::LogError(std::string("The power-ups need ") +
                                (manager == nullptr ? "the panels' canvas" : "the game camera"));
        return;
    }
    engine::Transform& panels = manager->GetTransform();
    // The bar and the helper stand behind the panels' dimmer until a power-up brings them in front.
    auto* commonPlace = engine::FindObjectOfType<PanelParentPlaceCommonBottom>(true);
    // Without the common place the bar and the helper go straight onto the panels' canvas, so the
    // menu is still built. The pistol and rockets panels use the canvas in either case.
    engine::Transform& behindDimmer = commonPlace != nullptr ? commonPlace->GetTransform() : panels;
    BuildMenuPowerUps(behindDimmer);
    BuildHelper(behindDimmer);
    BuildPistolPanel(panels, camera->GetTransform());
    BuildRocketsPanel(panels, camera->GetTransform());
}

}  // namespace content
