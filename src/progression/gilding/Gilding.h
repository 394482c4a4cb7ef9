#pragma once

// Gilding speeds one job or hobby up for good. The terms are better inside a parallel event.
namespace heartwick::Gilding
{

short Multiplier();
// In diamonds, or in the currency of the parallel event.
short Cost();
// Seconds of a job's or hobby's own time in one real second, with every boost counted.
float SpeedFactor(bool gilded);

} // namespace heartwick::Gilding
