/*
 * Turns seconds and heart counts into display text and gauge fractions, changing format once a
 * value passes a threshold.
 */
#include "romance/screen/Readouts.h"

#include "core/Prelude.h"
#include "core/data/LoveLevel.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "presentation/language/Translations.h"

namespace heartwick::Readouts
{
namespace
{

using Translations::CultureContext;

constexpr float Minute = 60;
constexpr std::int64_t LongestNeedSpeltOut = 100'000'000;
constexpr std::int64_t SmallestAmountInWords = 1'000'000'000'000;

} // namespace

std::string Countdown(float realSeconds)
{
    // Exactly 60 seconds still takes the one-decimal form; 125 splits into 2 and 5.
    if (realSeconds > Minute)
        return Format("{0}:{1}s", FormatGrouped(std::floor(realSeconds / Minute)),
                      FormatGrouped(std::fmod(realSeconds, Minute)));
    return Format("{0}s", FormatFixed(realSeconds, 1, CultureContext));
}

std::string Hearts(std::int64_t hearts, std::int64_t requirement)
{
    if (requirement <= LongestNeedSpeltOut)
        return Format("{0}/{1}", FormatGrouped(hearts, CultureContext), FormatGrouped(requirement, CultureContext));
    // Rounding goes down to a tenth: 199,999,999 of 200,000,000 gives 999 / 10 = 99.9 rather than
    // 100.
    const double percent = std::floor(static_cast<double>(hearts) / static_cast<double>(requirement) * 1000) / 10;
    return Format("{1}% ({0})", FormatGrouped(hearts, CultureContext), FormatTrimmed(percent, 1, CultureContext));
}

std::string HeartAmount(std::int64_t hearts)
{
    return hearts < SmallestAmountInWords ? FormatGrouped(hearts, CultureContext)
                                          : NumberFormatter::ToPrefixedNumber(static_cast<double>(hearts));
}

float HeartShare(std::int64_t hearts, std::int64_t requirement)
{
    // Testing for a met need first also covers a requirement of 0, which would otherwise be a
    // divisor.
    return hearts >= requirement ? 1 : static_cast<float>(hearts) / static_cast<float>(requirement);
}

float GaugePosition(int love, std::int64_t hearts, std::int64_t requirement)
{
    // Love 2 with half the hearts gives 2.5 / MaxLover, and levels beyond the gauge stop at 1.
    return std::min(1.0f, (HeartShare(hearts, requirement) + static_cast<float>(love)) / int{LoveLevel::MaxLover});
}

} // namespace heartwick::Readouts
