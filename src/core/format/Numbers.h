#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace heartwick
{

// How a language writes numbers. The default is the invariant style, 1,234.5.
struct NumberCulture
{
    std::string_view GroupSeparator = ",";
    std::string_view DecimalSeparator = ".";
    // Digits in each group left of the last three; India writes 12,34,567.
    int UpperGroupSize = 3;
};

// The style of a language code such as "de" or "pt-BR"; the invariant one for an unknown code.
NumberCulture NumberCultureOf(std::string_view languageCode);

// All of these round halves away from zero, and a result of zero has no sign.

// A whole number with its thousands grouped: 1,234,567.
std::string FormatGrouped(double value, const NumberCulture& culture = {});
std::string FormatGroupedInteger(std::int64_t value, const NumberCulture& culture = {});

template <std::integral Integer>
std::string FormatGrouped(Integer value, const NumberCulture& culture = {})
{
    return FormatGroupedInteger(static_cast<std::int64_t>(value), culture);
}

// Exactly this many decimals: 2.50.
std::string FormatFixed(double value, int decimals, const NumberCulture& culture = {});
std::string FormatFixed(float value, int decimals, const NumberCulture& culture = {});

// At most this many decimals: 2.5, 3.
std::string FormatTrimmed(double value, int maxDecimals, const NumberCulture& culture = {});
std::string FormatTrimmed(float value, int maxDecimals, const NumberCulture& culture = {});

// A fraction as a percentage: 0.125 with one decimal is "12.5 %".
std::string FormatPercent(double fraction, int decimals);

// The digits that the type can vouch for (15 and 7), with an exponent when very large or small: 50.05005, 1E+15.
std::string FormatGeneral(double value);
std::string FormatGeneral(float value);

} // namespace heartwick
