/*
 * Formats a number onto a label, and does so again whenever the selected language changes.
 */
#include "presentation/language/LocalizedNumber.h"

#include "core/format/NumberFormatter.h"
#include "presentation/language/Translations.h"

namespace heartwick
{

void LocalizedNumber::Describe(Fields& fields)
{
    fields("Number", number);
    fields("ShortHand", shortHand);
    fields("AddShortSpace", addShortSpace);
}

void LocalizedNumber::Awake()
{
    Translations::CurrentLanguage.AddListener(this, [this](int language) {
        // The prefixes come first, because SetNumber formats with them and would otherwise use
        // those of the previous language.
        NumberFormatter::UpdatePrefixes(static_cast<Language>(language));
        SetNumber(number);
    });
}

void LocalizedNumber::SetNumber(double val)
{
    // Kept so that a later language change can format the same value again.
    number = val;
    Get<Label>()->SetText(NumberFormatter::ToPrefixedNumber(val, shortHand, addShortSpace));
}

} // namespace heartwick
