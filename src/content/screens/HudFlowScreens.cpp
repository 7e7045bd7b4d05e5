/*
 * Fills three layout canvases with the flow screens: the win layer goes under the back layouts,
 * the pop-ups under the pop-up canvas and the store under the additional layouts. Call it once per
 * set of canvases, as the builders create new objects on each call.
 */
#include "content/screens/FlowScreens.h"
#include "content/screens/Screens.h"
#include "engine/scene/GameObject.h"
#include "ui/canvases/CanvasManagerBackLayouts.h"
#include "ui/canvases/CanvasManagerLayoutsAdditional.h"
#include "ui/canvases/CanvasManagerLayoutsPopUp.h"

namespace content {

void BuildFlowScreens(ScreensCanvases& canvases) {
    // The returned references are dropped; the built objects stay under their parent.
    BuildBackLayoutWinEvent(canvases.backLayouts.GetTransform());
    engine::Transform& popUps = canvases.popUpLayouts.GetTransform();
    BuildPopUpLayoutPlay(popUps);
    BuildPopUpLayoutRetry(popUps);
    BuildPopUpLayoutWin(popUps);
    BuildPopUpLayoutLeave(popUps);
    BuildPopUpLayoutOutOfLevels(popUps);
    BuildPopUpLayoutUpdate(popUps);
    BuildPopUpLayoutBuyLives(popUps);
    BuildPopUpLayoutBuyBoostersLine(popUps);
    BuildPopUpLayoutBuyBoostersCross(popUps);
    BuildPopUpLayoutBuyBoostersMine(popUps);
    BuildPopUpLayoutBuyPowerUpsPistole(popUps);
    BuildPopUpLayoutBuyPowerUpsRockets(popUps);
    BuildPopUpLayoutBuyPowerUpsFan(popUps);
    BuildPopUpLayoutOutOfMovesGoals(popUps);
    BuildPopUpLayoutOutOfMovesWinStreak(popUps);
    BuildAdditionalLayoutStore(canvases.additionalLayouts.GetTransform());
}

}  // namespace content
