#pragma once

namespace engine {

// The standard easing set. Each curve maps a fraction of a tween's duration in [0, 1] to the fraction of the
// change applied; all start at 0 and end at 1, Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction at t; t is clamped to [0, 1].
float EvaluateEase(Ease ease, float t);

// The name of an easing as written here ("InOutQuad"), for logs and data.
const char* EaseName(Ease ease);

}  // namespace engine
