/*
 * Computes eased values with stateless functions and finds them by name. One table pairs each name
 * with its function; Get searches it and Styles is built from it, so the two can't disagree. The
 * InOut curves double k and join two half-size pieces at k = 0.5. Several curves leave the range 0
 * to 1 on the way, so callers must be able to show such values.
 */
#include "presentation/motion/Easings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace heartwick::JuicyTansyEasings
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

// An odd exponent keeps the sign of the base and an even one loses it: -0.5 gives -0.125 when
// cubed but 0.0625 to the fourth. This is why the Out curves below add 1 for odd powers and
// subtract from 1 for even ones.
template <int Exponent>
float Power(float base)
{
    float result = base;
    for (int i = 1; i < Exponent; ++i)
        result *= base;
    return result;
}

// The comparison is exact, so it pins just the two end points and leaves values close to them to
// the formula.
bool IsEnd(float k)
{
    return k == 0 || k == 1;
}

// The shift by a quarter period makes the wave -1 at k = 0, which lets the elastic curves start or
// end where they should: Out has 1 * -1 + 1 = 0 there.
float ElasticWave(float k)
{
    constexpr float Period = 0.4f;
    return std::sin((k - Period / 4) * (2 * Pi) / Period);
}

struct NamedCurve
{
    std::string_view name;
    float (*curve)(float);
};

constexpr auto Curves = std::to_array<NamedCurve>({
    {"Linear", Linear},
    {"Quad/In", Quadratic::In},
    {"Quad/Out", Quadratic::Out},
    {"Quad/InOut", Quadratic::InOut},
    {"Cubic/In", Cubic::In},
    {"Cubic/Out", Cubic::Out},
    {"Cubic/InOut", Cubic::InOut},
    {"Quart/In", Quartic::In},
    {"Quart/Out", Quartic::Out},
    {"Quart/InOut", Quartic::InOut},
    {"Quint/In", Quintic::In},
    {"Quint/Out", Quintic::Out},
    {"Quint/InOut", Quintic::InOut},
    {"Sine/In", Sinusoidal::In},
    {"Sine/Out", Sinusoidal::Out},
    {"Sine/InOut", Sinusoidal::InOut},
    {"Expo/In", Exponential::In},
    {"Expo/Out", Exponential::Out},
    {"Expo/InOut", Exponential::InOut},
    {"Circle/In", Circular::In},
    {"Circle/Out", Circular::Out},
    {"Circle/InOut", Circular::InOut},
    {"Elastic/In", Elastic::In},
    {"Elastic/Out", Elastic::Out},
    {"Elastic/InOut", Elastic::InOut},
    {"Back/In", Back::In},
    {"Back/Out", Back::Out},
    {"Back/InOut", Back::InOut},
    {"Bounce/In", Bounce::In},
    {"Bounce/Out", Bounce::Out},
    {"Bounce/InOut", Bounce::InOut},
});

} // namespace

// The lambda's array takes its size from Curves, so a curve added to the table without raising the
// 31 here and in the header fails to compile.
constexpr std::array<std::string_view, 31> Styles = [] {
    std::array<std::string_view, Curves.size()> names;
    std::ranges::transform(Curves, names.begin(), &NamedCurve::name);
    return names;
}();

Easing Get(std::string_view name)
{
    const auto found = std::ranges::find(Curves, name, &NamedCurve::name);
    return found == Curves.end() ? Linear : found->curve;
}

Easing Loop(Easing easing)
{
    // The second half retraces the first: k = 0.25 and k = 0.75 both give easing(0.5), and k = 1
    // gives easing(0).
    return [easing = std::move(easing)](float k) { return easing(k <= 0.5f ? 2 * k : 2 * (1 - k)); };
}

float ReRange(float percent, float min, float max)
{
    // A percent of 0.5 between 10 and 20 gives 15; one outside 0 to 1 gives a value outside the
    // range.
    return (max - min) * percent + min;
}

float Linear(float k)
{
    return k;
}

float Quadratic::Bezier(float k, float c)
{
    // The end values 0 and 1 are built in. A c of 0 gives the same curve as In, 0.5 a straight
    // line and 1 the same as Out.
    return k * k + (1 - k) * (2 * c) * k;
}

float Quadratic::In(float k)
{
    return k * k;
}

float Quadratic::Out(float k)
{
    return (2 - k) * k;
}

float Quadratic::InOut(float k)
{
    const float j = 2 * k;
    // At k = 0.75, j is 1.5 and the second piece gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
    return j < 1 ? 0.5f * j * j : -0.5f * ((j - 1) * (j - 3) - 1);
}

float Cubic::In(float k)
{
    return Power<3>(k);
}

float Cubic::Out(float k)
{
    return Power<3>(k - 1) + 1;
}

float Cubic::InOut(float k)
{
    const float j = 2 * k;
    return j < 1 ? 0.5f * Power<3>(j) : 0.5f * (Power<3>(j - 2) + 2);
}

float Quartic::In(float k)
{
    return Power<4>(k);
}

float Quartic::Out(float k)
{
    return 1 - Power<4>(k - 1);
}

float Quartic::InOut(float k)
{
    const float j = 2 * k;
    return j < 1 ? 0.5f * Power<4>(j) : -0.5f * (Power<4>(j - 2) - 2);
}

float Quintic::In(float k)
{
    return Power<5>(k);
}

float Quintic::Out(float k)
{
    return Power<5>(k - 1) + 1;
}

float Quintic::InOut(float k)
{
    const float j = 2 * k;
    return j < 1 ? 0.5f * Power<5>(j) : 0.5f * (Power<5>(j - 2) + 2);
}

float Sinusoidal::In(float k)
{
    return 1 - std::cos(k * Pi / 2);
}

float Sinusoidal::Out(float k)
{
    return std::sin(k * Pi / 2);
}

float Sinusoidal::InOut(float k)
{
    return 0.5f * (1 - std::cos(k * Pi));
}

float Exponential::In(float k)
{
    // Without the test k = 0 would give 2^-10, about 0.001, and the motion would start with a
    // small jump.
    return k == 0 ? 0 : std::exp2(10 * (k - 1));
}

float Exponential::Out(float k)
{
    return k == 1 ? 1 : 1 - std::exp2(-10 * k);
}

float Exponential::InOut(float k)
{
    const float j = 2 * k;
    if (IsEnd(k))
        return k;
    return j < 1 ? 0.5f * std::exp2(10 * (j - 1)) : 0.5f * (2 - std::exp2(-10 * (j - 1)));
}

float Circular::In(float k)
{
    // The root needs k between -1 and 1; outside that the result is NaN.
    return 1 - std::sqrt(1 - k * k);
}

float Circular::Out(float k)
{
    return std::sqrt(1 - Power<2>(k - 1));
}

float Circular::InOut(float k)
{
    const float j = 2 * k;
    return j < 1 ? -0.5f * (std::sqrt(1 - j * j) - 1) : 0.5f * (std::sqrt(1 - Power<2>(j - 2)) + 1);
}

float Elastic::In(float k)
{
    return IsEnd(k) ? k : -std::exp2(10 * (k - 1)) * ElasticWave(k - 1);
}

float Elastic::Out(float k)
{
    return IsEnd(k) ? k : std::exp2(-10 * k) * ElasticWave(k) + 1;
}

float Elastic::InOut(float k)
{
    // Here a runs from -1 to 1 and both pieces give 0.5 at a = 0. The ends are not pinned, so they
    // miss 0 and 1 by about 0.0005.
    const float a = 2 * k - 1;
    return a < 0 ? -0.5f * std::exp2(10 * a) * ElasticWave(a) : 0.5f * std::exp2(-10 * a) * ElasticWave(a) + 1;
}

float Back::In(float k)
{
    // Negative until k reaches s / (s + 1), about 0.63, so the motion first backs away from its
    // goal.
    return k * k * ((s + 1) * k - s);
}

float Back::Out(float k)
{
    // With m running from -1 to 0 the curve starts at 0, rises to about 1.1 and settles on 1.
    const float m = k - 1;
    return m * m * ((s + 1) * m + s) + 1;
}

float Back::InOut(float k)
{
    const float j = 2 * k;
    const float m = j - 2;
    // Each piece is halved, so the larger s2 is what keeps the overshoot at about 0.1, as in the
    // other two.
    return j < 1 ? 0.5f * j * j * ((s2 + 1) * j - s2) : 0.5f * (m * m * ((s2 + 1) * m + s2) + 2);
}

float Bounce::In(float k)
{
    return 1 - Out(1 - k);
}

float Bounce::Out(float k)
{
    // Each hop is a parabola with its lowest point at middle / 2.75. As 7.5625 is 2.75 squared,
    // neighbouring hops meet at 1: the second starts at k = 1 / 2.75 with 0.5 * 0.5 + 0.75 = 1.
    const auto hop = [k](float middle, float lowest) { return 7.5625f * Power<2>(k - middle / 2.75f) + lowest; };
    if (k < 1 / 2.75f)
        return hop(0, 0);
    if (k < 2 / 2.75f)
        return hop(1.5f, 0.75f);
    if (k < 2.5f / 2.75f)
        return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

float Bounce::InOut(float k)
{
    return k < 0.5f ? 0.5f * In(2 * k) : 0.5f * Out(2 * k - 1) + 0.5f;
}

} // namespace heartwick::JuicyTansyEasings
