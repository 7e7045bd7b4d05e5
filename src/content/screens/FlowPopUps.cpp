#include "content/screens/FlowPopUpFrame.h"
#include "content/screens/FlowScreens.h"
#include "ui/popups/PopUpLayoutLeave.h"
#include "ui/popups/PopUpLayoutOutOfLevels.h"
#include "ui/popups/PopUpLayoutPlay.h"
#include "ui/popups/PopUpLayoutRetry.h"
#include "ui/popups/PopUpLayoutWin.h"

namespace content {

namespace {

using flow::WindowSize;

// The play and retry pop-ups: the level header, the goal list's element and the play button.
template <class PopUp>
PopUp& BuildPrePlayPopUp(engine::Transform& parent, const std::string& name, const std::string& title) {
    auto [popUp, window] = flow::BuildPopUp<PopUp>(parent, name, title, "");
    screens::AddText(
        window, "Header", "Level",
        engine::Placement::At({0.0f, -170.0f}, {WindowSize.x - 120.0f, 80.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}));
    engine::UIBuilder::CreateElement(window, "Goals",
                                     engine::Placement::At({0.0f, 40.0f}, {WindowSize.x - 120.0f, 300.0f}));
    flow::AddButtonThenHide(window, popUp, "Button Play", "Play", flow::LowerButton(0.0f),
                            &PopUp::LoadLevelIfHaveEnoughLives);
    return popUp;
}

}  // namespace

PopUpLayoutPlay& BuildPopUpLayoutPlay(engine::Transform& parent) {
    return BuildPrePlayPopUp<PopUpLayoutPlay>(parent, "PopUp Play", "Play");
}

PopUpLayoutRetry& BuildPopUpLayoutRetry(engine::Transform& parent) {
    return BuildPrePlayPopUp<PopUpLayoutRetry>(parent, "PopUp Retry", "Try again");
}

PopUpLayoutWin& BuildPopUpLayoutWin(engine::Transform& parent) {
    return flow::BuildPopUp<PopUpLayoutWin>(parent, "PopUp Win", "Level complete!", "Score").first;
}

PopUpLayoutLeave& BuildPopUpLayoutLeave(engine::Transform& parent) {
    auto [leave, window] = flow::BuildPopUp<PopUpLayoutLeave>(
        parent, "PopUp Leave", "Leave level?", "If you leave now, the level counts as lost.");
    flow::AddButtonThenHide(window, leave, "Button Leave", "Leave", flow::LowerButton(0.0f),
                            &PopUpLayoutLeave::Leave, screens::DeclineColor);
    return leave;
}

PopUpLayoutOutOfLevels& BuildPopUpLayoutOutOfLevels(engine::Transform& parent) {
    return flow::BuildPopUp<PopUpLayoutOutOfLevels>(parent, "PopUp Out Of Levels", "Well done!",
                                                    "You have played every level. New levels are coming soon!")
        .first;
}

}  // namespace content
