#pragma once

#include <cstdint>

// The game's one source of chance.
namespace engine::Random
{

void Seed(std::uint64_t seed);
// From 0 up to but not including 1.
float Value();
// From `min` up to but not including `end`; `min` when the range is empty.
int Range(int min, int end);
float Range(float min, float max);

} // namespace engine::Random
