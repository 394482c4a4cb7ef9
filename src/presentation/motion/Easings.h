#pragma once

#include <array>
#include <functional>
#include <string_view>

namespace heartwick
{

using Easing = std::function<float(float)>;

// Easing curves: each maps a progress k, normally 0 to 1, to an eased value. None clamps its input.
namespace JuicyTansyEasings
{

float Linear(float k);

struct Quadratic
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
    // From 0 to 1 with the control value c.
    static float Bezier(float k, float c);
};

struct Cubic
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Quartic
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Quintic
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Sinusoidal
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Exponential
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Circular
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Elastic
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Back
{
    // The overshoot of In and Out, and of InOut.
    static constexpr float s = 1.70158f;
    static constexpr float s2 = 2.5949095f;

    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Bounce
{
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// The names that Get knows, such as "Back/Out".
extern const std::array<std::string_view, 31> Styles;

// Any name that is not exactly one of Styles gives Linear.
Easing Get(std::string_view name);
// Runs the curve forward and back once.
Easing Loop(Easing easing);
float ReRange(float percent, float min, float max);

} // namespace JuicyTansyEasings
} // namespace heartwick
