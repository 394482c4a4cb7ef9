#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// Damped springs. Call one each frame, keeping `velocity` between calls, until it returns `target`.
// They advance by the frame's time in steps of a millisecond, so the frame rate does not change their feel.
namespace heartwick::JuicyTansyEasings
{

float Spring(float position, float target, float& velocity, float tension, float mass, float friction);
glm::vec2 Spring(glm::vec2 position, glm::vec2 target, glm::vec2& velocity, float tension, float mass, float friction);
glm::vec4 Spring(glm::vec4 position, glm::vec4 target, glm::vec4& velocity, float tension, float mass, float friction);

} // namespace heartwick::JuicyTansyEasings
