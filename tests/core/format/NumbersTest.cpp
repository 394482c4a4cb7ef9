/*
 * Checks numbers written with the separators and group sizes of a language, and text patterns
 * whose numbered placeholders are filled from arguments.
 */
#include "core/format/Numbers.h"

#include "core/format/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace heartwick
{
namespace
{

TEST(Numbers, GroupsThousandsAsTheLanguageDoes)
{
    EXPECT_EQ(FormatGrouped(999), "999");
    EXPECT_EQ(FormatGrouped(999999.5), "1,000,000");
    // This is beyond a 64-bit integer, so the digits cannot be produced by way of one.
    EXPECT_EQ(FormatGrouped(1e21), "1,000,000,000,000,000,000,000");
    EXPECT_EQ(FormatGrouped(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatGrouped(-1234567, NumberCultureOf("de")), "-1.234.567");
    EXPECT_EQ(FormatGrouped(1234567, NumberCultureOf("es-MX")), "1,234,567");
    // Hindi groups the last three digits and then pairs.
    EXPECT_EQ(FormatGrouped(1234567, NumberCultureOf("hi")), "12,34,567");
    EXPECT_EQ(FormatGrouped(NAN), "NaN");
}

TEST(Numbers, RoundsDecimalHalvesAwayFromZero)
{
    EXPECT_EQ(FormatFixed(2.5, 0), "3");
    // The float is really 1.00499999, yet the result is 1.01: the half is judged on the shortest
    // decimal form, not on the binary value.
    EXPECT_EQ(FormatFixed(1.005f, 2), "1.01");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.004, 2), "0.00");
    EXPECT_EQ(FormatFixed(9.995, 2, NumberCultureOf("fr")), "10,00");
    EXPECT_EQ(FormatTrimmed(10.04, 1), "10");
    EXPECT_EQ(FormatTrimmed(0.25, 1), "0.3");
    EXPECT_EQ(FormatPercent(0.125, 1), "12.5 %");
}

TEST(Text, FillsPlaceholdersAndSurvivesBrokenPatterns)
{
    EXPECT_EQ(Format("{1} x{0}, {0}: {2}", 2, "Speed", 0.1f), "Speed x2, 2: 0.1");
    // Doubled braces stand for one, and an inserted argument is not searched for placeholders
    // again.
    EXPECT_EQ(Format("{{0}} {0}", "{0}"), "{0} {0}");
    // Placeholders without a matching argument, and braces that form none, stay in the text as
    // they are.
    EXPECT_EQ(Format("{3} {x} {} {0} {", 7), "{3} {x} {} 7 {");
}

} // namespace
} // namespace heartwick
