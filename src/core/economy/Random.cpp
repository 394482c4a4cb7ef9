/*
 * Produces repeatable random numbers from a table of 55 values, each draw replacing one entry by
 * its difference from another. The constructor fills and mixes the table, and the Next functions
 * scale what Sample returns. RandomIndexBelow is separate: it uses the engine's source and does
 * not advance a seeded sequence.
 */
#include "core/economy/Random.h"

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/time/Clock.h"

#include <stdexcept>

namespace heartwick::Utilities
{
namespace
{

constexpr std::int32_t MBig = 2147483647;
constexpr std::int32_t MSeed = 161803398;
constexpr std::size_t StateSize = 55;

std::int32_t SubtractModulo(std::int32_t a, std::int32_t b)
{
    // A negative difference moves up by MBig: 5 - 8 gives 2147483644.
    const std::int32_t difference = engine::WrappingSubtract(a, b);
    return difference < 0 ? difference + MBig : difference;
}

} // namespace

Random::Random() : Random(engine::SaturateCast<std::int32_t>(engine::Clock::UnscaledTime() * 1000)) {}

Random::Random(std::int32_t seed)
{
    // Only the seed's distance from zero counts, so 5 and -5 start the same sequence.
    std::int32_t mj = seed < 0 ? engine::WrappingAdd(MSeed, seed) : MSeed - seed;
    std::int32_t mk = 1;
    seedArray[StateSize] = mj;
    for (std::size_t i = 1; i < StateSize; ++i)
    {
        // 21 and 55 share no factor, so the steps reach each slot from 1 to 54 once and never slot
        // 0. Slot 55 was filled above.
        const std::size_t slot = 21 * i % StateSize;
        seedArray[slot] = mk;
        mk = SubtractModulo(mj, mk);
        mj = seedArray[slot];
    }
    for (int round = 0; round < 4; ++round)
        for (std::size_t i = 1; i <= StateSize; ++i)
            seedArray[i] = SubtractModulo(seedArray[i], seedArray[1 + (i + 30) % StateSize]);
}

double Random::Sample()
{
    // Both positions run from 1 to 55 and wrap back to 1, staying 31 apart. The first draw uses
    // entries 1 and 32.
    inext = inext % StateSize + 1;
    inextp = inextp % StateSize + 1;
    seedArray[inext] = SubtractModulo(seedArray[inext], seedArray[inextp]);
    return seedArray[inext] * (1.0 / MBig);
}

std::int32_t Random::Next()
{
    return Next(MBig);
}

std::int32_t Random::Next(std::int32_t maxValue)
{
    if (maxValue < 0)
        throw std::out_of_range("Max value is less than min value.");
    return static_cast<std::int32_t>(Sample() * maxValue);
}

std::int32_t Random::Next(std::int32_t minValue, std::int32_t maxValue)
{
    if (maxValue < minValue)
        throw std::out_of_range("Min value is greater than max value.");
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    // Returns without a draw, so a range of one value or none leaves the sequence where it was.
    if (range < 2)
        return minValue;
    return static_cast<std::int32_t>(minValue + static_cast<std::int64_t>(Sample() * static_cast<double>(range)));
}

void Random::NextBytes(std::span<std::uint8_t> buffer)
{
    for (std::uint8_t& byte : buffer)
        byte = static_cast<std::uint8_t>(Next(256));
}

std::size_t RandomIndexBelow(std::size_t bound)
{
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(bound)));
}

} // namespace heartwick::Utilities
