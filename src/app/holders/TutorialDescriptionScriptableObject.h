/*
 * Supplies the tutorial texts as default strings that can be replaced on each instance; the colour
 * tags are part of the strings, so whatever shows them has to interpret rich text.
 */
#pragma once

#include <string>

#include "app/assets/DataAsset.h"

// The texts of the tutorial pages of levels 1 to 3, with rich-text colour tags.
class TutorialDescriptionScriptableObject : public DataAsset {
public:
    std::string FirstLevelPage1 = "Tap <color=#1A69A3>two or more</color> bubbles to match them!";
    std::string FirstLevelPage2 = "Match <color=#1A69A3>four bubbles or more</color> to create a booster!";
    std::string FirstLevelPage3 = "Get <color=#1A69A3>candy to the bottom to collect it! </color> ";
    std::string SecondLevelPage1 =
        "<color=#1A69A3>Match</color> 4 or more bubbles to create a <color=#1A69A3>Line Booster";
    // The space before the coloured words sits inside the tag, here and in both third-level texts;
    // without it the words would run together on screen.
    std::string SecondLevelPage2 = "Great! Now tap on<color=#1A69A3> Line Booster</color> to clear a row";
    std::string ThirdLevelPage1 = "Bring<color=#1A69A3> Line Boosters</color> closer to combine them";
    std::string ThirdLevelPage2 = "Great! Now tap on<color=#1A69A3> Cross Booster</color> to collect bubbles";
};
