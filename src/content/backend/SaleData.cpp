/*
 * Turns a typed date into the stored end of a sale and back into a DateTime. TrySetDate tries each
 * pattern in turn; ParseDate checks the digit counts first and the calendar second, and only then
 * builds the date.
 */
#include "content/backend/SaleData.h"

#include "core/time/SavedDate.h"

namespace heartwick
{
namespace
{

// A field of a date pattern: "MM" takes two digits, "M" one or two, "yyyy" four.
int DaysInMonth(int year, int month)
{
    // The month must be 1 to 12, as it indexes this table.
    constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 and 2024 are leap years, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : Days[month - 1];
}

bool TakesDigits(std::string_view field, std::string_view digits)
{
    const bool allDigits = !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    if (!allDigits)
        return false;
    if (field.size() == 1)
        return digits.size() <= 2;
    return digits.size() == field.size();
}

// The pattern decides only how many digits each part may have; the order is month, day, year for
// every pattern.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern)
{
    constexpr int MonthsInYear = 12;
    const std::vector<std::string> fields = Split(pattern, '/');
    const std::vector<std::string> parts = Split(text, '/');
    if (parts.size() != fields.size() || parts.size() != 3)
        return std::nullopt;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!TakesDigits(fields[i], parts[i]))
            return std::nullopt;
    // The digit check came first, so these conversions have a value to take.
    const int month = *ParseNumber<int>(parts[0]);
    const int day = *ParseNumber<int>(parts[1]);
    const int year = *ParseNumber<int>(parts[2]);
    // The month is tested before DaysInMonth runs, which keeps the table index in range.
    if (month < 1 || month > MonthsInYear || day < 1 || day > DaysInMonth(year, month) || year < 1)
        return std::nullopt;
    return DateTime::FromDate(year, month, day);
}

} // namespace

DateTime SaleData::GetEndOfSale() const
{
    return SavedDate::FromBinary(EndOfSale);
}

bool SaleData::TrySetDate(std::string_view dateString, int hour, int minute)
{
    // An empty date clears the end of the sale, yet the result is still false, as no pattern takes
    // it.
    if (dateString.empty())
        EndOfSale = 0;
    // "1/05/2024" fails "MM/dd/yyyy" on its first part and is taken by "M/dd/yyyy".
    for (const char* pattern : DateFormats)
        if (const std::optional<DateTime> date = ParseDate(dateString, pattern))
        {
            // Unmarked, as the author meant the date without a zone.
            EndOfSale = date->AddHours(hour).AddMinutes(minute).Ticks;
            return true;
        }
    return false;
}

} // namespace heartwick
