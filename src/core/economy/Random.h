#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace heartwick::Utilities
{

// A seeded subtractive generator. The endless love levels draw their requirements from it, so the sequence for
// a seed is part of the game's rules and must never change.
class Random
{
public:
    // Seeded with the milliseconds since start-up.
    Random();
    explicit Random(std::int32_t seed);

    // From 0 to 1.
    double Sample();
    double NextDouble() { return Sample(); }

    // The upper bounds are exclusive. A bound below the lower one throws std::out_of_range.
    std::int32_t Next();
    std::int32_t Next(std::int32_t maxValue);
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue);
    void NextBytes(std::span<std::uint8_t> buffer);

private:
    std::size_t inext = 0;
    std::size_t inextp = 31;
    // Entry 0 takes no part.
    std::array<std::int32_t, 56> seedArray{};
};

// An index below the bound, from the engine's shared source.
std::size_t RandomIndexBelow(std::size_t bound);

// Reorders the elements so that every one of them leaves its place.
template <class Element>
void Shuffle(std::vector<Element>& array)
{
    for (std::size_t i = array.size(); i-- > 1;)
        std::swap(array[i], array[RandomIndexBelow(i)]);
}

} // namespace heartwick::Utilities
