/*
 * Turns linear progress into eased progress and translates between curves and their text names.
 * EaseValue settles both ends first, then picks a formula, so the helpers only see t strictly
 * between 0 and 1. Most curves exist only in their "in" form, and Out and InOut derive the other
 * two by mirroring it. Curves whose formula does not follow from that mirroring, or is shorter
 * when written directly, are spelled out in the switch. The name lookups share one table and keep
 * no state.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Sets how far the Back curves overshoot: InBack dips to about -0.1 near t = 0.42 and is above 0
// again from about t = 0.63.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Angular factors of the elastic sines. With 10 * t inside the sine one swing takes 0.3 of the
// progress; the in-out form uses 20 * t and a swing takes 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four arcs of one parabola, each shifted so that t is measured from its lowest point. The arcs
// meet at height 1, which keeps the curve unbroken. For t = 0.5 the second arc applies: t becomes
// about -0.0455 and the result is 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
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

// Plays the curve at double speed and half height, then the same turned by 180 degrees. With
// InQuad, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875. The halves meet at 0.5 only if in(1) is 1.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

float InPow(float t, int power) {
    float v = 1.0f;
    for (int i = 0; i < power; ++i) v *= t;
    return v;
}

float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float InQuad(float t) { return InPow(t, 2); }
float InCubic(float t) { return InPow(t, 3); }
float InQuart(float t) { return InPow(t, 4); }
float InQuint(float t) { return InPow(t, 5); }
// Starts at 2^-10, about 0.001, not at 0; the early return in EaseValue supplies the exact 0.
float InExpo(float t) { return std::pow(2.0f, 10.0f * t - 10.0f); }
// Needs t within [-1, 1], or the square root is NaN.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float InBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
// The 10.75 offset puts the sine at -1 when t = 1, so the curve arrives at 1.
float InElastic(float t) { return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic); }

// Runs the curve backwards and upside down: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
float Out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

// A new curve needs an entry here as well as a case in EaseValue; without one EaseName reports
// "Linear" and EaseFromName does not find it.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
    {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float EaseValue(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // NaN counts as the start
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return InSine(t);
        case Ease::OutSine: return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad: return InQuad(t);
        case Ease::OutQuad: return Out(t, InQuad);
        case Ease::InOutQuad: return InOut(t, InQuad);
        case Ease::InCubic: return InCubic(t);
        case Ease::OutCubic: return Out(t, InCubic);
        case Ease::InOutCubic: return InOut(t, InCubic);
        case Ease::InQuart: return InQuart(t);
        case Ease::OutQuart: return Out(t, InQuart);
        case Ease::InOutQuart: return InOut(t, InQuart);
        case Ease::InQuint: return InQuint(t);
        case Ease::OutQuint: return Out(t, InQuint);
        case Ease::InOutQuint: return InOut(t, InQuint);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return Out(t, InExpo);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return Out(t, InCirc);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return Out(t, InBack);
        // InOut would halve the overshoot of InBack, so this form uses the larger constant and
        // still dips about 0.1 below 0.
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) * 0.5f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) +
                               2.0f) * 0.5f;
        case Ease::InElastic: return InElastic(t);
        case Ease::OutElastic: return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) * 0.5f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) * 0.5f +
                                  1.0f;
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, InBounce);
    }
    // Reached only by a value that is none of the enumerators, which then moves linearly.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [e, name] : kNames)
        if (e == ease) return name;
    return "Linear";
}

// The match is exact, including upper and lower case.
std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [e, n] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

}  // namespace engine
