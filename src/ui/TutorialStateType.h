#pragma once

// Where the guided tutorial of the first levels stands; None while no tutorial runs.
enum class TutorialStateType { StepOne = 0, StepTwo = 1, End = 2, None = 3 };
