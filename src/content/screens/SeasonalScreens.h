#pragma once

namespace engine {
class Transform;
}  // namespace engine

class AdditionalLayoutChristmas;
class AdditionalLayoutChristmasGiftBox;
class BallCristmasEvent;
class ButtonChristmas;
class PopUpLayoutChristmas;

namespace content {

// The seasonal event's screens (the event is off until something switches its button on):
// - "Layout Christmas" (additional layouts): "Lights", "Ornaments", the bar "Progress Fill" with its label
//   "Progress Amount", the countdown "Timer", "Button Information" and "Button Close";
// - "Layout Christmas Gift Box" (additional layouts): the box ("Gift Box": tap to open), the two gifts and
//   "Button Claim";
// - "PopUp Christmas" (pop-ups): the information page;
// - "Button Christmas" and the flying ball "Panel Christmas Ball" (panels).
struct SeasonalScreens {
    AdditionalLayoutChristmas& screen;
    AdditionalLayoutChristmasGiftBox& giftBox;
    PopUpLayoutChristmas& information;
    ButtonChristmas& button;
    BallCristmasEvent& ball;
};

SeasonalScreens BuildSeasonalScreens(engine::Transform& additionalLayouts, engine::Transform& popUps,
                                     engine::Transform& panels);

}  // namespace content
