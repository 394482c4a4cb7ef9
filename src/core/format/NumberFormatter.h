#pragma once

#include "core/data/Language.h"

#include <string>

// Writes the game's huge amounts as short texts, such as 1.23 Million or 1.23M, in the current language.
namespace heartwick::NumberFormatter
{

void UpdatePrefixes(Language lang);

// The digits are cut, never rounded, so the player is never shown more than they have.
std::string ToPrefixedNumber(double number, bool shortHand = false, bool addShortSpace = false);

// What stands before the unit of a file's size, such as "1.23 M". Its prefixes are the same in every language.
std::string ToSizePrefix(double bytes);

// Throws std::out_of_range unless decimalPlaces is 0 to 6.
std::string ToStringTruncated(float number, int decimalPlaces);

int FloorLog10(double number);

} // namespace heartwick::NumberFormatter
