#pragma once

// The one follow-up action of the additional layouts, run by the first one that is disabled after it was
// set (see ControllerPopUpLayouts for the pop-ups' own). The state belongs to the run.
class ControllerAdditionalLayouts {
public:
    enum class ActionsAfterDisabled { None = 0, OpenLayoutPrevious = 1, OpenLayoutPopUpChristmas = 2 };

    static ActionsAfterDisabled ActionAfterDisabled();
    static void SetActionOpenLayoutPrevious();
    static void SetActionOpenPopUpLayoutChristmas();
    // Runs the pending action, if any, and clears it (also when the launch fails). Leaves
    // ControllerPopUpLayouts::LastLayout alone.
    static void LaunchActionAfterDisabled();

    static void OpenLayoutPrevious();
    static void OpenLayoutPopUpChristmas();
};
