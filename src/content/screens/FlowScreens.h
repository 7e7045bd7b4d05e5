#pragma once

namespace engine {
class Transform;
}  // namespace engine

class BackLayoutWinEvent;
class PopUpLayoutLeave;
class PopUpLayoutOutOfLevels;
class PopUpLayoutUpdate;
class PopUpLayoutOutOfMovesGoals;
class PopUpLayoutOutOfMovesWinStreak;
class PopUpLayoutPlay;
class PopUpLayoutRetry;
class PopUpLayoutWin;
class AdditionalLayoutStore;
class PopUpLayoutBuyLives;
class PopUpLayoutBuyBoostersAbstract;
class PopUpLayoutBuyPowerUpsAbstract;

// The pop-ups that lead into a level and out of it, and those that sell for coins. Parent: the pop-up
// canvas manager's object. Every pop-up has a title, its text or content and the close button ("Button
// Close"); the buttons that set a follow-up action also hide their pop-up.
namespace content {

struct ScreensCanvases;

// Every pop-up below under the pop-up canvas and the win layer under the back layouts.
void BuildFlowScreens(ScreensCanvases& canvases);

// Play and retry: the level header, the "Goals" element, "Button Play" (LoadLevelIfHaveEnoughLives, then
// hides).
PopUpLayoutPlay& BuildPopUpLayoutPlay(engine::Transform& parent);
PopUpLayoutRetry& BuildPopUpLayoutRetry(engine::Transform& parent);
// Win: the score header and the three result stars.
PopUpLayoutWin& BuildPopUpLayoutWin(engine::Transform& parent);
// Leave: "Button Leave" (Leave, then hides).
PopUpLayoutLeave& BuildPopUpLayoutLeave(engine::Transform& parent);
// Out of levels: a text.
PopUpLayoutOutOfLevels& BuildPopUpLayoutOutOfLevels(engine::Transform& parent);
// The new-version offer: update opens the store's page of the game; declining quits.
PopUpLayoutUpdate& BuildPopUpLayoutUpdate(engine::Transform& parent);

// The win layer ("Win Layer": "Well done!" and "Tap to continue"), for the back layouts' canvas manager.
BackLayoutWinEvent& BuildBackLayoutWinEvent(engine::Transform& parent);

// Buy pop-ups, each with "Button Buy" and its price.
PopUpLayoutBuyLives& BuildPopUpLayoutBuyLives(engine::Transform& parent);
PopUpLayoutBuyBoostersAbstract& BuildPopUpLayoutBuyBoostersLine(engine::Transform& parent);
PopUpLayoutBuyBoostersAbstract& BuildPopUpLayoutBuyBoostersCross(engine::Transform& parent);
PopUpLayoutBuyBoostersAbstract& BuildPopUpLayoutBuyBoostersMine(engine::Transform& parent);
PopUpLayoutBuyPowerUpsAbstract& BuildPopUpLayoutBuyPowerUpsPistole(engine::Transform& parent);
PopUpLayoutBuyPowerUpsAbstract& BuildPopUpLayoutBuyPowerUpsRockets(engine::Transform& parent);
PopUpLayoutBuyPowerUpsAbstract& BuildPopUpLayoutBuyPowerUpsFan(engine::Transform& parent);
// Out of moves without a streak: "Button Five Moves", "Button Three Moves", "Button Give Up" (LoseLevel,
// then hides); the close button gives up too.
PopUpLayoutOutOfMovesGoals& BuildPopUpLayoutOutOfMovesGoals(engine::Transform& parent);
// Out of moves with a streak: "Button Lose Streak" (LoseWinStreak); the close button does the same.
PopUpLayoutOutOfMovesWinStreak& BuildPopUpLayoutOutOfMovesWinStreak(engine::Transform& parent);
// The store layout ("Layout Store") where a purchase the coins do not cover leads: a text and "Button Back",
// which returns to the pop-up that led there. Parent: the additional layouts' canvas manager's object.
AdditionalLayoutStore& BuildAdditionalLayoutStore(engine::Transform& parent);

}  // namespace content
