/*
 * Turns an English table text into the text to show: it restores the line breaks first, then
 * translates if there is an id.
 */
#include "core/data/LocalizationContext.h"

#include "core/Prelude.h"
#include "core/data/Translations.h"

namespace heartwick
{

const LocalizationContext LocalizationContext::Empty;

std::string LocalizationContext::GetText() const
{
    std::string text = ReplaceAll(english, "\\n", "\n");
    return id.empty() ? text : Translations::GetTranslation(id, text);
}

} // namespace heartwick
