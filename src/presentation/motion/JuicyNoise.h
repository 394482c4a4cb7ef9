#pragma once

// Simplex noise: a smooth, repeatable value between about -1 and 1.
namespace heartwick::JuicyNoise
{

float Generate(float x);
float Generate(float x, float y);

} // namespace heartwick::JuicyNoise
