/*
 * Checks how an amount is divided down to its scale, cut to a few decimals and followed by the
 * name of that scale, in full or shortened. The names are shared state: UpdatePrefixes loads them
 * for one language and has to run before the formatting that relies on them.
 */
#include "core/format/NumberFormatter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace heartwick
{
namespace
{

TEST(NumberFormatter, CutsAmountsAndNamesTheirScale)
{
    // Digits are cut, not rounded, so 1999 gives 1.99. The results for 2100 and 999999.98 fit a
    // scaled value held as a float: 2.1 becomes 2.0999999 and is cut to 2.09, while 999.99998
    // becomes 1000. The short form drops to one decimal from 100 up, and values that are not
    // finite are written as 0.
    const struct
    {
        double Amount;
        const char* Full;
        const char* Short;
    } cases[] = {
        {999.999, "999", "999"},
        {1000, "1.00 Thousand", "1.00k"},
        {1999, "1.99 Thousand", "1.99k"},
        {2100, "2.09 Thousand", "2.09k"},
        {99999, "99.99 Thousand", "99.99k"},
        {123456, "123.45 Thousand", "123.4k"},
        {999999.98, "1000.00 Thousand", "1000.0k"},
        {-2500000, "-2.50 Million", "-2.50M"},
        {-0.5, "-0", "-0"},
        {2e126, "2.00 Quadragintillion", "2.00Quadrag"},
        {NAN, "0", "0"},
        {INFINITY, "0", "0"},
    };
    NumberFormatter::UpdatePrefixes(Language::English);
    for (const auto& [amount, full, shortHand] : cases)
    {
        EXPECT_EQ(NumberFormatter::ToPrefixedNumber(amount), full);
        EXPECT_EQ(NumberFormatter::ToPrefixedNumber(amount, true), shortHand);
    }
    EXPECT_EQ(NumberFormatter::ToPrefixedNumber(1000, true, true), "1.00 k");
}

TEST(NumberFormatter, UsesTheNamesOfTheLanguage)
{
    // Japanese gets the English names. It follows Spanish here, so names left over from the
    // language before would show.
    const struct
    {
        Language Spoken;
        double Amount;
        bool ShortHand;
        const char* Text;
    } cases[] = {
        {Language::German, 1.5e9, true, "1.50Mrd"},
        {Language::French, 1.5e9, false, "1.50 Milliard"},
        {Language::BrazilianPortuguese, 1.5e9, false, "1.50 Bilhão"},
        {Language::Russian, 2e123, false, "2.00 Вигинтиллиард"},
        {Language::MexicanSpanish, 2e126, true, "2.00Vigd"},
        {Language::Japanese, 1.5e9, false, "1.50 Billion"},
    };
    for (const auto& [language, amount, shortHand, text] : cases)
    {
        NumberFormatter::UpdatePrefixes(language);
        EXPECT_EQ(NumberFormatter::ToPrefixedNumber(amount, shortHand), text);
    }
}

TEST(NumberFormatter, PadsTruncatedFractionsAndRefusesTooManyDecimals)
{
    // The cut leaves 5 hundredths, which need a zero in front; without it the text would read 0.5.
    EXPECT_EQ(NumberFormatter::ToStringTruncated(0.0599f, 2), "0.05");
    EXPECT_THROW(NumberFormatter::ToStringTruncated(1, 7), std::out_of_range);
}

} // namespace
} // namespace heartwick
