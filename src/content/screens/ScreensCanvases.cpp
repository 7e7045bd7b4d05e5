/*
 * Builds the tree the screens live in: a root with the StoragesCanvas, an inactive container below
 * it and five canvas managers inside that. One template puts a manager on a new canvas with its
 * sorting order; another adds the fading background shared by the additional layouts and the
 * pop-ups. Taps on these backgrounds and on the blocker are bound here to Click methods. The
 * container is returned still inactive, with references to every manager.
 */
#include "content/screens/LayoutAnimations.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/Screens.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "ui/canvases/CanvasBlocker.h"
#include "ui/canvases/CanvasManagerBackLayouts.h"
#include "ui/canvases/CanvasManagerLayoutsAdditional.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"
#include "ui/canvases/CanvasManagerPanels.h"
#include "ui/canvases/StoragesCanvas.h"
#include "ui/layouts/AdditionalBackground.h"
#include "ui/layouts/PopUpBackground.h"

namespace content {

namespace {

// The alpha is the strongest dimming; the CanvasGroup's alpha multiplies it, so halfway through a
// fade at 0.5 the screen is dimmed by 0.3.
constexpr engine::Color Dim{0.0f, 0.05f, 0.12f, 0.6f};

// A manager of its own canvas, the last child of the container.
template <class Manager>
Manager& BuildManager(engine::Transform& container, const char* name, int sortingOrder) {
    // The manager goes on the canvas's own object, so layouts parented to the manager are drawn by
    // that canvas. Any type used here needs a SetCanvas method.
    engine::Canvas& canvas = screens::BuildScreenCanvas(container, name, sortingOrder);
    auto& manager = canvas.GetGameObject().AddComponent<Manager>();
    manager.SetCanvas(&canvas);
    return manager;
}

// The dimmed background of a layouts canvas: a full-screen tap area faded in and out by its animator.
template <class Background>
Background& BuildBackground(engine::Transform& canvas) {
    engine::Button& area = screens::AddTapArea(canvas, "Background", Dim);
    engine::GameObject& object = area.GetGameObject();
    // Invisible at first; the animator, made before the Background that takes its pointer, fades
    // it in.
    object.AddComponent<engine::CanvasGroup>().SetAlpha(0.0f);
    auto& animator = object.AddComponent<engine::Animator>(BackgroundShowHideController());
    return object.AddComponent<Background>(&animator);
}

}  // namespace

CanvasManagerBackLayouts& BuildCanvasManagerBackLayouts(engine::Transform& container) {
    return BuildManager<CanvasManagerBackLayouts>(container, "Canvas Back Layouts", 0);
}

CanvasManagerPanels& BuildCanvasManagerPanels(engine::Transform& container) {
    return BuildManager<CanvasManagerPanels>(container, "Canvas Panels", 10);
}

CanvasManagerLayoutsAdditional& BuildCanvasManagerLayoutsAdditional(engine::Transform& container) {
    auto& manager = BuildManager<CanvasManagerLayoutsAdditional>(container, "Canvas Layouts Additional", 30);
    auto& background = BuildBackground<BackgroundLayouts>(manager.GetTransform());
    // Here the fade and the tap are two components on one object, whereas PopUpBackground does
    // both for the pop-ups.
    auto& tap = background.GetGameObject().AddComponent<AdditionalBackground>();
    background.GetGameObject().GetComponent<engine::Button>()->OnClick().AddListener(
        tap, &AdditionalBackground::Click);
    manager.SetBackground(&background);
    return manager;
}

CanvasManagerLayoutsPopUp& BuildCanvasManagerLayoutsPopUp(engine::Transform& container) {
    auto& manager = BuildManager<CanvasManagerLayoutsPopUp>(container, "Canvas Layouts PopUp", 40);
    // Made together with the manager, so it is the first child and pop-ups added later draw over
    // it.
    auto& background = BuildBackground<PopUpBackground>(manager.GetTransform());
    background.GetGameObject().GetComponent<engine::Button>()->OnClick().AddListener(background,
                                                                                     &PopUpBackground::Click);
    manager.SetBackground(&background);
    return manager;
}

CanvasBlocker& BuildCanvasBlocker(engine::Transform& container) {
    // Sorted above the other canvases built here, so its clear tap area lies over all of them.
    auto& blocker = BuildManager<CanvasBlocker>(container, "Canvas Blocker", 50);
    screens::AddTapArea(blocker.GetTransform(), "Tap Area", engine::Color::Clear())
        .OnClick()
        .AddListener(blocker, &CanvasBlocker::Click);
    return blocker;
}

ScreensCanvases BuildScreensCanvases(engine::Transform* parent) {
    // Called only for its effect of making sure an event system exists; the result isn't needed.
    engine::EventSystem::Current();
    engine::GameObject& screensObject = engine::CreateGameObject("Screens", parent);
    engine::GameObject& container =
        engine::CreateGameObject("Screens Container", &screensObject.GetTransform());
    // Done before any manager is added, so that they are all built under an inactive parent.
    container.SetActive(false);
    auto& storages = screensObject.AddComponent<StoragesCanvas>(&container);
    engine::Transform& inside = container.GetTransform();
    // The order of these calls is the child order of the managers in the container.
    CanvasManagerBackLayouts& backLayouts = BuildCanvasManagerBackLayouts(inside);
    CanvasManagerPanels& panels = BuildCanvasManagerPanels(inside);
    CanvasManagerLayoutsAdditional& additional = BuildCanvasManagerLayoutsAdditional(inside);
    CanvasManagerLayoutsPopUp& popUps = BuildCanvasManagerLayoutsPopUp(inside);
    CanvasBlocker& blocker = BuildCanvasBlocker(inside);
    // Filled by position, so the values must follow the field order of ScreensCanvases.
    return {storages, container, backLayouts, panels, additional, popUps, blocker};
}

}  // namespace content
