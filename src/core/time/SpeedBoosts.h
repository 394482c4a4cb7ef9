#pragma once

#include <array>

namespace heartwick
{

inline constexpr std::array<int, 3> StandardBoostFactors{2, 4, 8};

// The speed boosts that a player holds at one moment.
struct SpeedBoosts
{
    // Bit n stands for the permanent boost whose factor is PermanentFactors[n].
    int PermanentBits = 0;
    std::array<int, 3> PermanentFactors = StandardBoostFactors;
    // Seconds that the timed x2, x4 and x8 boosts still have to run; zero or less once they are over.
    std::array<float, 3> TimedSecondsLeft{};
    float AdSecondsLeft = 0;
    int AdFactor = 1;
};

// How much faster than real time the boosts make the game at this moment.
float SpeedFactor(const SpeedBoosts& boosts);

// The game time that the next `seconds` of real time are worth. Each boost counts by the share that it covers.
float BoostedSeconds(const SpeedBoosts& boosts, float seconds);

} // namespace heartwick
