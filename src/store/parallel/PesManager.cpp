/*
 * Translates the active event's currency name, handing the event's own singular or plural along
 * with the matching translation key.
 */
#include "store/parallel/PesManager.h"

#include "presentation/language/Translations.h"

namespace heartwick
{

std::string PesManager::ActiveCurrencyName(bool plural)
{
    if (!ActivePES)
        return {};
    return plural ? Translations::GetTranslation("currency_name_p", ActivePES->CurrencyNamePlural)
                  : Translations::GetTranslation("currency_name", ActivePES->CurrencyNameSingular);
}

} // namespace heartwick
