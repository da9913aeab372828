/*
 * Maps progress to eased progress through a table of pure functions. ease() settles the end points
 * itself and passes what lies between to the curve at the enumerator's index; easeFromName()
 * searches the same table by name. The in-out curves join two scaled halves that meet at 0.5. Back
 * and elastic curves leave the range [0, 1] on the way, so users of the result must accept values
 * outside it.
 */
#include "engine/schedule/easing.hpp"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
// The larger factor makes up for each half being scaled by 0.5, so the overshoot stays about 0.1,
// as in inBack.
constexpr float kBackInOut = kBack * 1.525f;

float linear(float t) {
    return t;
}
float inQuad(float t) {
    return t * t;
}
// Equals 1 - (1 - t)^2; 0.25 gives 0.4375.
float outQuad(float t) {
    return t * (2.0f - t);
}
// 0.25 gives 0.125 and 0.75 gives 0.875; both branches give 0.5 in the middle.
float inOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}
float inCubic(float t) {
    return t * t * t;
}
float outCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}
float inOutCubic(float t) {
    const float u = 1.0f - t;
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
}
float inQuart(float t) {
    return t * t * t * t;
}
float outQuart(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u * u;
}
// The factor 8 brings each half to 0.5 at the middle, since 8 * 0.5^4 = 0.5.
float inOutQuart(float t) {
    const float u = 1.0f - t;
    return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - 8.0f * u * u * u * u;
}
float inSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float outSine(float t) {
    return std::sin(t * kPi / 2.0f);
}
float inOutSine(float t) {
    return 0.5f * (1.0f - std::cos(kPi * t));
}
// The power is 2^-10, not 0, at t = 0, hence the separate case.
float inExpo(float t) {
    return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}
float outExpo(float t) {
    return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}
float inOutExpo(float t) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                    : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
}
// A quarter circle: 0.6 gives 1 - sqrt(0.64) = 0.2.
float inCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float outCirc(float t) {
    return std::sqrt((2.0f - t) * t);
}
float inOutCirc(float t) {
    return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                    : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
}
// Negative while t is below about 0.63, with a low of about -0.1 near t = 0.42.
float inBack(float t) {
    return t * t * ((kBack + 1.0f) * t - kBack);
}
float outBack(float t) {
    const float u = t - 1.0f;
    return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}
float inOutBack(float t) {
    if (t < 0.5f) {
        const float s = 2.0f * t;
        return 0.5f * s * s * ((kBackInOut + 1.0f) * s - kBackInOut);
    }
    const float s = 2.0f * t - 2.0f;
    return 0.5f * (s * s * ((kBackInOut + 1.0f) * s + kBackInOut) + 2.0f);
}
float inElastic(float t) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}
// A decaying sine around 1 with a period of 0.3 in t; 0.5 gives 1.015625. At t = 1 the formula
// would still be about 0.0005 off, hence the separate case.
float outElastic(float t) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}
float inOutElastic(float t) {
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    constexpr float c = 2.0f * kPi / 4.5f;
    return t < 0.5f ? -0.5f * std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)
                    : 0.5f * std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c) + 1.0f;
}
// Four parabolas that touch 1 where they meet, with low points at 0.75, 0.9375 and 0.984375 after
// the first. For 0.5 the second applies: t becomes about -0.045, giving 0.015625 + 0.75 =
// 0.765625.
float outBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float inBounce(float t) {
    return 1.0f - outBounce(1.0f - t);
}
// Mirrored bounce, then plain bounce, each at half size: 0.25 gives 0.5 * (1 - 0.765625) =
// 0.1171875.
float inOutBounce(float t) {
    return t < 0.5f ? 0.5f * (1.0f - outBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + outBounce(2.0f * t - 1.0f));
}
// The slope is zero at both ends; 0.25 gives 0.15625.
float smoothStep(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Rows must follow the order of Ease. The array size comes from Ease::Count, so an enumerator
// added without a row leaves a null curve at the end of the table.
struct EaseEntry {
    const char* name;
    float (*curve)(float);
};

// Indexed by Ease.
constexpr std::array<EaseEntry, static_cast<std::size_t>(Ease::Count)> kEasings{{
    {"linear", linear},
    {"inQuad", inQuad},
    {"outQuad", outQuad},
    {"inOutQuad", inOutQuad},
    {"inCubic", inCubic},
    {"outCubic", outCubic},
    {"inOutCubic", inOutCubic},
    {"inQuart", inQuart},
    {"outQuart", outQuart},
    {"inOutQuart", inOutQuart},
    {"inSine", inSine},
    {"outSine", outSine},
    {"inOutSine", inOutSine},
    {"inExpo", inExpo},
    {"outExpo", outExpo},
    {"inOutExpo", inOutExpo},
    {"inCirc", inCirc},
    {"outCirc", outCirc},
    {"inOutCirc", inOutCirc},
    {"inBack", inBack},
    {"outBack", outBack},
    {"inOutBack", inOutBack},
    {"inElastic", inElastic},
    {"outElastic", outElastic},
    {"inOutElastic", inOutElastic},
    {"inBounce", inBounce},
    {"outBounce", outBounce},
    {"inOutBounce", inOutBounce},
    {"smoothStep", smoothStep},
}};

}  // namespace

// The clamping makes both ends exact whatever rounding a curve has. A kind outside the table,
// Ease::Count included, returns t unchanged.
float ease(Ease kind, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    const auto index = static_cast<std::size_t>(kind);
    return index < kEasings.size() ? kEasings[index].curve(t) : t;
}

// The match is case-sensitive, and `out` keeps its value when nothing matches.
bool easeFromName(std::string_view name, Ease& out) {
    for (std::size_t i = 0; i < kEasings.size(); ++i) {
        if (name == kEasings[i].name) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

}  // namespace engine
