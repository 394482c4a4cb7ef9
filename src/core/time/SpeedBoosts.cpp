/*
 * Multiplies the permanent, timed and ad boosts into one factor. SpeedFactor takes those running
 * at this moment, while BoostedSeconds weights each timed or ad boost by the part of the period it
 * covers.
 */
#include "core/time/SpeedBoosts.h"

#include <algorithm>

namespace heartwick
{
namespace
{

float PermanentFactor(const SpeedBoosts& boosts)
{
    float factor = 1;
    // With the default factors, PermanentBits 5 has bits 0 and 2 set and gives 2 * 8 = 16.
    for (std::size_t bit = 0; bit < boosts.PermanentFactors.size(); ++bit)
        if (boosts.PermanentBits & (1 << bit))
            factor *= static_cast<float>(boosts.PermanentFactors[bit]);
    return factor;
}

// A boost that ran for part of the absence counts by its share of it.
float AverageFactor(int factor, float secondsLeft, float awaySeconds)
{
    const float covered = std::min(secondsLeft, awaySeconds);
    // A x4 boost with 30 seconds left in an absence of 120 gives 30 * 3 / 120 + 1 = 1.75. Cover of
    // one second or less counts as none, which also avoids dividing by zero.
    return covered > 1 ? covered * static_cast<float>(factor - 1) / awaySeconds + 1 : 1;
}

} // namespace

float SpeedFactor(const SpeedBoosts& boosts)
{
    float factor = PermanentFactor(boosts);
    for (std::size_t i = 0; i < StandardBoostFactors.size(); ++i)
        if (boosts.TimedSecondsLeft[i] > 0)
            factor *= static_cast<float>(StandardBoostFactors[i]);
    return boosts.AdSecondsLeft > 0 ? factor * static_cast<float>(boosts.AdFactor) : factor;
}

float BoostedSeconds(const SpeedBoosts& boosts, float seconds)
{
    float factor = 1;
    for (std::size_t i = StandardBoostFactors.size(); i-- > 0;)
        factor *= AverageFactor(StandardBoostFactors[i], boosts.TimedSecondsLeft[i], seconds);
    factor *= PermanentFactor(boosts);
    factor *= AverageFactor(boosts.AdFactor, boosts.AdSecondsLeft, seconds);
    return factor * seconds;
}

} // namespace heartwick
