/*
 * Computes heart payouts from powers that grow with skill or lovers, saturating on conversion to
 * 64 bits.
 */
#include "romance/screen/Payouts.h"

#include "core/Prelude.h"

namespace heartwick::Payouts
{
namespace
{

constexpr int TapsPerTalk = 16;

double Square(int skill)
{
    return WrappingMultiply(skill, skill);
}

} // namespace

std::int64_t Talk(int skill)
{
    return SaturateCast<std::int64_t>(std::pow(Square(skill), skill / 23.0 + 1) + 50);
}

std::int64_t TalkInEvent(int skill, int lovers)
{
    return SaturateCast<std::int64_t>(2 * std::pow(Square(skill) + 20, lovers / 6.5 + 1));
}

std::int64_t Tap(int skill)
{
    // At skill 0 Talk gives 0 + 50, so a tap pays the larger of 1 and 50 / 16 = 3.
    return std::max(std::int64_t{skill} + 1, Talk(skill) / TapsPerTalk);
}

std::int64_t Gifts(std::int64_t heartsEach, int quantity, std::int64_t heartRequirement)
{
    return std::min(SaturatingMultiply(heartsEach, quantity), heartRequirement);
}

} // namespace heartwick::Payouts
