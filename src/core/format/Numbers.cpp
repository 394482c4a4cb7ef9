/*
 * Writes numbers as text with the separators of a language. The fixed, trimmed and grouped formats
 * of floating-point values go through Round, which works on decimal digits and leaves separators
 * to Join and Grouped. FormatGeneral lets the fmt library pick the layout instead. Values that are
 * not finite are caught before any of this and written by name.
 */
#include "core/format/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace heartwick
{
namespace
{

constexpr int LowestGroupSize = 3;

// A rounded number as plain digits without separators. Whole has at least one digit; Fraction is
// empty when no decimals were asked for.
struct Decimal
{
    bool Negative = false;
    std::string Whole;
    std::string Fraction;
};

void AddOneInLastPlace(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
    {
        if (*digit != '9')
        {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    // Reached only when all digits were 9: 99 has become 00 and now turns into 100.
    digits.insert(0, "1");
}

// Rounds the shortest decimal text of the value, not its binary expansion, so 1.005 gives 1.01 as a player expects.
template <std::floating_point Real>
Decimal Round(Real value, int decimals)
{
    // Roomy enough for the shortest scientific text of a double. The value must be finite, since
    // the text of infinity or NaN has no exponent to read.
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific).ptr;
    const std::string_view text(buffer.data(), end);
    const std::size_t exponentAt = text.find('e');
    std::string digits(text.substr(0, exponentAt));
    std::erase(digits, '.');

    int wholeDigits = std::stoi(std::string(text.substr(exponentAt + 1))) + 1;
    if (wholeDigits < 1)
    {
        // Restores the zeros that scientific text leaves out. 0.05 is "5e-02", so wholeDigits is
        // -1 and two zeros make "005", with one whole digit.
        digits.insert(0, static_cast<std::size_t>(1 - wholeDigits), '0');
        wholeDigits = 1;
    }
    const auto fractionDigits = static_cast<std::size_t>(std::max(decimals, 0));
    const std::size_t kept = static_cast<std::size_t>(wholeDigits) + fractionDigits;
    // Looks at the first digit to be dropped. For 1.005 with two decimals, three of the digits
    // 1005 are kept, and the 5 after them turns 100 into 101.
    const bool roundsUp = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundsUp)
        AddOneInLastPlace(digits);

    // Keeps a minus sign off a result that rounded to zero, so -0.001 with two decimals is 0.00.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    // Counted from the right, because a carry may have added a digit: 9.99 with one decimal
    // becomes 100, which splits into 10 and 0.
    const std::size_t point = digits.size() - fractionDigits;
    return {value < 0 && !isZero, digits.substr(0, point), digits.substr(point)};
}

std::string Join(const Decimal& number, const NumberCulture& culture)
{
    std::string text = (number.Negative ? "-" : "") + number.Whole;
    if (!number.Fraction.empty())
        text.append(culture.DecimalSeparator).append(number.Fraction);
    return text;
}

std::string Grouped(std::string digits, const NumberCulture& culture)
{
    // Works from the right, so the positions still to come stay valid. With upper groups of 2,
    // 1234567 gets separators at 4 and then at 2, giving 12,34,567. The digits must come without a
    // sign, which would be counted as one of them.
    for (int at = static_cast<int>(digits.size()) - LowestGroupSize; at > 0; at -= culture.UpperGroupSize)
        digits.insert(static_cast<std::size_t>(at), culture.GroupSeparator);
    return digits;
}

std::string NameOfNonFinite(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

template <std::floating_point Real>
std::string Fixed(Real value, int decimals, const NumberCulture& culture)
{
    return std::isfinite(value) ? Join(Round(value, decimals), culture) : NameOfNonFinite(value);
}

template <std::floating_point Real>
std::string Trimmed(Real value, int maxDecimals, const NumberCulture& culture)
{
    if (!std::isfinite(value))
        return NameOfNonFinite(value);
    Decimal number = Round(value, maxDecimals);
    // If only zeros are left, the search finds nothing and the +1 wraps to 0, which erases the
    // whole fraction. Join then leaves out the separator: 5.00 becomes 5 and 2.50 becomes 2.5.
    number.Fraction.erase(number.Fraction.find_last_not_of('0') + 1);
    return Join(number, culture);
}

std::string General(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return NameOfNonFinite(value);
    // Zero is written directly, so that negative zero doesn't show a minus sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

} // namespace

NumberCulture NumberCultureOf(std::string_view languageCode)
{
    constexpr std::string_view noBreakSpace = "\u00a0";
    const std::string_view language = languageCode.substr(0, languageCode.find('-'));
    // Must come before the test for "es", which would otherwise give it the comma as decimal
    // separator. For the same reason pt-PT is tested ahead of "pt".
    if (languageCode == "es-MX")
        return {};
    if (language == "fr" || language == "pl" || language == "ru" || languageCode == "pt-PT")
        return {noBreakSpace, ","};
    if (language == "de" || language == "es" || language == "it" || language == "pt")
        return {".", ","};
    if (language == "hi")
        return {",", ".", 2};
    return {};
}

std::string FormatGrouped(double value, const NumberCulture& culture)
{
    if (!std::isfinite(value))
        return NameOfNonFinite(value);
    Decimal number = Round(value, 0);
    number.Whole = Grouped(std::move(number.Whole), culture);
    return Join(number, culture);
}

std::string FormatGroupedInteger(std::int64_t value, const NumberCulture& culture)
{
    const std::string digits = std::to_string(value);
    // The sign is cut from the text and the value is not negated, because the lowest 64-bit
    // integer has no positive counterpart.
    return value < 0 ? "-" + Grouped(digits.substr(1), culture) : Grouped(digits, culture);
}

std::string FormatFixed(double value, int decimals, const NumberCulture& culture)
{
    return Fixed(value, decimals, culture);
}

std::string FormatFixed(float value, int decimals, const NumberCulture& culture)
{
    // Stays a float so that its own shortest text is rounded. 1.005f gives 1.01, whereas widened
    // to double it is slightly less than 1.005 and would give 1.00.
    return Fixed(value, decimals, culture);
}

std::string FormatTrimmed(double value, int maxDecimals, const NumberCulture& culture)
{
    return Trimmed(value, maxDecimals, culture);
}

std::string FormatTrimmed(float value, int maxDecimals, const NumberCulture& culture)
{
    return Trimmed(value, maxDecimals, culture);
}

std::string FormatPercent(double fraction, int decimals)
{
    return FormatFixed(fraction * 100, decimals) + " %";
}

std::string FormatGeneral(double value)
{
    // 15 digits hide the noise of binary arithmetic, so 0.1 + 0.2 reads 0.3. The float overload
    // gets by with 7.
    return General(value, 15);
}

std::string FormatGeneral(float value)
{
    return General(value, 7);
}

} // namespace heartwick
