#pragma once

#include <string>

namespace level_test {

// Level texts for the field tests (bodies of "gameLevel").
//
// Two stages 17 x 30 units: stage 0 around (0, 0) with a floor, stage 1 around (0, 40); between them, at
// y 19 to 21, the trigger of stage 1 that leads to stage 0. Stage 0 has two spawn rectangles.
std::string TwoStages(const std::string& extra = "");
// Three stages stacked the same way (stage k around (0, 40 k)), each stage above 0 with a trigger below it.
std::string ThreeStages(const std::string& extra = "");

}  // namespace level_test
