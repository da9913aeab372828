#pragma once
// Easing curves as a table of functions: ease(kind, t) maps progress t in [0, 1] to eased progress,
// with ease(kind, 0) == 0 and ease(kind, 1) == 1 exactly for every kind.

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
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
    SmoothStep,
    Count
};

// Eased progress; t is clamped to [0, 1].
float ease(Ease kind, float t);

// "outBounce" -> Ease::OutBounce (names as in the enumeration, first letter lower case); false when unknown.
bool easeFromName(std::string_view name, Ease& out);

}  // namespace engine
