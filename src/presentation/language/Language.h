#pragma once

#include "core/data/Language.h"

#include <string_view>

namespace heartwick::Translations
{

// The note beside the language in the settings, on how its texts were translated.
std::string_view GetDisclaimer(Language language);

} // namespace heartwick::Translations
