#include "battle/NumberText.hpp"

#include <cmath>
#include <cstdio>

#include "engine/localization/text_format.hpp"

std::string WholeNumberText(float value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // nearbyint follows the default rounding mode, which rounds halves to even.
    const double whole = std::nearbyint(static_cast<double>(value));
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", whole == 0.0 ? 0.0 : whole);
    return text;
}

std::string PlainNumberText(float value) {
    return engine::placeholderText(value);
}
