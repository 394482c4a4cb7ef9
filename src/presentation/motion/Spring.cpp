/*
 * Moves a value towards its target as a damped spring. Advance does the stepping for all three
 * overloads, which differ in how near and how slow the value must be before they return the target
 * itself.
 */
#include "presentation/motion/Spring.h"

#include "engine/time/Clock.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace heartwick::JuicyTansyEasings
{
namespace
{

constexpr float StepsPerSecond = 1000;

template <class Value>
Value Advance(Value position, Value target, Value& velocity, float tension, float mass, float friction)
{
    // The count is cut to a whole number: 16.7 ms gives 16 steps, and less than 1 ms gives none.
    const int steps = static_cast<int>(engine::Clock::DeltaTime() * StepsPerSecond);
    for (int step = 0; step < steps; ++step)
    {
        // The velocity is updated first and the new one moves the position; using the old velocity
        // would feed energy into the swing.
        velocity += (-friction * velocity - (position - target) * tension) / mass / StepsPerSecond;
        position += velocity / StepsPerSecond;
    }
    return position;
}

template <class Vector>
float SquaredLength(Vector vector)
{
    return glm::dot(vector, vector);
}

} // namespace

float Spring(float position, float target, float& velocity, float tension, float mass, float friction)
{
    position = Advance(position, target, velocity, tension, mass, friction);
    // Both limits must hold, or a spring racing through its target would stop there.
    return std::abs(velocity) <= 0.1f && std::abs(target - position) <= 0.05f ? target : position;
}

glm::vec2 Spring(glm::vec2 position, glm::vec2 target, glm::vec2& velocity, float tension, float mass, float friction)
{
    position = Advance(position, target, velocity, tension, mass, friction);
    // The limits are squared: a speed of about 3.2 and a distance of about 2.2.
    return SquaredLength(velocity) <= 10 && SquaredLength(target - position) <= 5 ? target : position;
}

glm::vec4 Spring(glm::vec4 position, glm::vec4 target, glm::vec4& velocity, float tension, float mass, float friction)
{
    position = Advance(position, target, velocity, tension, mass, friction);
    return SquaredLength(velocity) <= 0.1f && SquaredLength(target - position) <= 0.05f ? target : position;
}

} // namespace heartwick::JuicyTansyEasings
