/*
 * Shortens large amounts to a few digits and a scale name. Magnitude sorts out the amounts that
 * need no name, and NamedAmount finds the scale and cuts the digits through ToStringTruncated. The
 * language set by UpdatePrefixes is shared by later ToPrefixedNumber calls, while ToSizePrefix
 * keeps to English.
 */
#include "core/format/NumberFormatter.h"

#include "core/format/ScaleNames.h"
#include "engine/base/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace heartwick::NumberFormatter
{
namespace
{

constexpr std::array<float, 7> PowersOfTen{1, 10, 100, 1000, 10000, 100000, 1000000};
constexpr double SmallestNamedAmount = 1000;
constexpr float SmallestThreeDigitMantissa = 100;

Translations::Language language = Translations::Language::English;

std::string NamedAmount(double amount, bool shortHand, bool addShortSpace, const ScaleNames& all)
{
    // Each scale spans three powers of ten, starting at 1000. 1234567 has exponent 6, so its scale
    // is 6 / 3 - 1 = 1 and its mantissa 1.234567.
    const int scale = std::max(0, FloorLog10(amount) / 3 - 1);
    const auto mantissa = static_cast<float>(amount / std::pow(10.0, 3 * scale + 3));
    // A short text drops a decimal from 100 upwards: 123456789 gives 123.4 in short form and
    // 123.45 in full.
    std::string text = ToStringTruncated(mantissa, shortHand && mantissa >= SmallestThreeDigitMantissa ? 1 : 2);
    if (!shortHand || addShortSpace)
        text += ' ';

    const auto names = shortHand ? all.Short : all.Full;
    return text.append(names[std::min(static_cast<std::size_t>(scale), names.size() - 1)]);
}

std::string Magnitude(double amount, bool shortHand, bool addShortSpace, const ScaleNames& all)
{
    if (!std::isfinite(amount))
        return "0";
    if (amount < SmallestNamedAmount)
        return std::to_string(engine::SaturateCast<int>(amount));
    return NamedAmount(amount, shortHand, addShortSpace, all);
}

} // namespace

void UpdatePrefixes(Translations::Language lang)
{
    language = lang;
}

std::string ToPrefixedNumber(double number, bool shortHand, bool addShortSpace)
{
    // The sign is split off because Magnitude would take a negative amount for a small one and
    // write it out without a name.
    return (number < 0 ? "-" : "") + Magnitude(std::abs(number), shortHand, addShortSpace, ScaleNamesOf(language));
}

std::string ToSizePrefix(double bytes)
{
    return Magnitude(bytes, true, true, ScaleNamesOf(Translations::Language::English));
}

std::string ToStringTruncated(float number, int decimalPlaces)
{
    const auto decimals = static_cast<std::size_t>(decimalPlaces);
    if (decimalPlaces < 0 || decimals >= PowersOfTen.size())
        throw std::out_of_range("decimalPlaces must be from 0 to 6");

    const double scaled = std::floor(PowersOfTen[decimals] * number);
    std::string digits = std::to_string(std::max(0, engine::SaturateCast<int>(scaled)));
    // Pads so that a digit stands before the point. 0.057 with two decimals becomes 5, then "005",
    // then "0.05".
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    return digits.insert(digits.size() - decimals, ".");
}

int FloorLog10(double number)
{
    const double exponent = std::floor(std::log10(number));
    // The logarithm of zero or of a negative number is not finite, and converting that to int
    // would be undefined. Such input gives the lowest int.
    return std::isfinite(exponent) ? static_cast<int>(exponent) : std::numeric_limits<int>::min();
}

} // namespace heartwick::NumberFormatter
