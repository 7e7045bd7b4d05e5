#pragma once

namespace engine {
class Transform;
}  // namespace engine

class AdditionalLayoutTutorial;
class AdditionalLayoutTutorialWithIcons;
class DataTutorialInitialization;

namespace content {

// The tutorials' screens, for the additional layouts' canvas manager:
// - "Layout Tutorial" (the tutorial manager and steps on it): the hand ("Tutorial Hand", drawn in the world
// on
//   the sorting layer "UI"), the hint arrow, a full-screen "Button Tutorial Close" (shown by the chest page),
//   and the panel at the top ("Tutorial Panel": the page text and "Tap to continue");
// - "Layout Tutorial With Icons": two icons, a text and "Button Back";
// - "Data Tutorial Initialization", which opens them when the level-goals pop-up has closed.
struct TutorialScreens {
    AdditionalLayoutTutorial& tutorial;
    AdditionalLayoutTutorialWithIcons& withIcons;
    DataTutorialInitialization& initialization;
};

TutorialScreens BuildTutorialScreens(engine::Transform& additionalLayouts);

}  // namespace content
