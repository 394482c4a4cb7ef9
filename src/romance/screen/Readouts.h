#pragma once

#include <cstdint>
#include <string>

// How the romance screen words and places its numbers.
namespace heartwick::Readouts
{

std::string Countdown(float realSeconds);
// A need too long to read turns into a percentage.
std::string Hearts(std::int64_t hearts, std::int64_t requirement);
// An amount with too many digits for its box is put in words, as cash is.
std::string HeartAmount(std::int64_t hearts);
// From 0 to 1.
float HeartShare(std::int64_t hearts, std::int64_t requirement);
// How far along the affection gauge a character is, from 0 to 1. The gauge ends with the named levels.
float GaugePosition(int love, std::int64_t hearts, std::int64_t requirement);

} // namespace heartwick::Readouts
