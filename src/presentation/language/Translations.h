#pragma once

#include "core/Prelude.h"
#include "core/data/Translations.h"
#include "presentation/language/Language.h"

namespace heartwick
{

// Loading the game's texts in a language, from its package or the parallel event's; core/data/Translations.h looks
// them up.
namespace Translations
{

// Loads and selects a language, refreshes the screens and then calls back. English finishes within the call.
// When loads overlap, only the latest counts.
void InitLanguage(Language language, Callback<> onSuccess = {});
void LoadPesLocalizations(Language language, bool forceDownload);

Language GetDeviceLanguage();

} // namespace Translations

} // namespace heartwick
