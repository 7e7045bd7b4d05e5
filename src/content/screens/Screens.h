#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class CanvasBlocker;
class CanvasManagerBackLayouts;
class CanvasManagerLayoutsAdditional;
class CanvasManagerLayoutsPopUp;
class CanvasManagerPanels;
class OnPlixPlixSimulation;
class PopUpLayoutGiftTime;
class PopUpLayoutLevelGoals;
class PopUpLayoutTerms;
class PopUpLayoutWinStreak;
class StoragesCanvas;

// The screens of the scene "Main", built in code: one builder per screen. Builders only create objects; they
// wake with the rest of the scene. Screens draw by canvas sorting order:
//   0  back layouts (the home screen)       10  panels        20  questionnaire screen
//   30 additional layouts                  40  pop-ups        50  tap blocker
// (the fader goes above all of them).
namespace content {

// The objects StoragesCanvas::Initialize works on.
struct ScreensCanvases {
    StoragesCanvas& storagesCanvas;
    // Inactive until StoragesCanvas::Initialize has initialised every manager under it.
    engine::GameObject& container;
    CanvasManagerBackLayouts& backLayouts;
    CanvasManagerPanels& panels;
    CanvasManagerLayoutsAdditional& additionalLayouts;
    CanvasManagerLayoutsPopUp& popUpLayouts;
    CanvasBlocker& blocker;
};

// The StoragesCanvas object ("Screens") with its inactive container and, in child order, the canvas
// managers of the back layouts, panels, additional layouts, pop-ups and the blocker; it also makes sure the
// runtime has an event system. Build the pop-ups under popUpLayouts and the home screen under backLayouts.
ScreensCanvases BuildScreensCanvases(engine::Transform* parent = nullptr);

// One canvas manager each, as the last child of `container`.
CanvasManagerBackLayouts& BuildCanvasManagerBackLayouts(engine::Transform& container);
CanvasManagerPanels& BuildCanvasManagerPanels(engine::Transform& container);
// With its background (the additional-layout canvas's own).
CanvasManagerLayoutsAdditional& BuildCanvasManagerLayoutsAdditional(engine::Transform& container);
// With the dimmed background whose taps reach the open pop-ups (PopUpBackground).
CanvasManagerLayoutsPopUp& BuildCanvasManagerLayoutsPopUp(engine::Transform& container);
// A transparent full-screen tap area bound to CanvasBlocker::Click.
CanvasBlocker& BuildCanvasBlocker(engine::Transform& container);

// The pop-ups of start-up; parent: the pop-up canvas manager's object.
// Terms: title, text, "Accept" (AcceptTerms, then hides), "Decline" (CloseApplication), the close button.
PopUpLayoutTerms& BuildPopUpLayoutTerms(engine::Transform& parent);
// Level goals: title, the "Goals" element that the goal list fills, closes by itself after 2.5 s.
PopUpLayoutLevelGoals& BuildPopUpLayoutLevelGoals(engine::Transform& parent);
// Win streak: title, text, the close button.
PopUpLayoutWinStreak& BuildPopUpLayoutWinStreak(engine::Transform& parent);
// Gift time: title, text, "Collect" (hides), the close button.
PopUpLayoutGiftTime& BuildPopUpLayoutGiftTime(engine::Transform& parent);

// The questionnaire screen on its own canvas: the content ("Content": thanks and a quit button) and the form
// ("Questionnaire": four questions, the first three required, and a submit button), both inactive. Build it
// under the screens' container so it wakes when the screens do.
OnPlixPlixSimulation& BuildOnPlixPlixSimulation(engine::Transform& parent);

}  // namespace content
