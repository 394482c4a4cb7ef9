#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The date scene's lookups, which never fall back to English: its English lines are in the table as well.
namespace TranslationsDlc
{

// A key in brackets gives its text in brackets.
std::string GetTranslation(std::string_view id);
void UpdateUI(Node& rootObject);

} // namespace TranslationsDlc

} // namespace heartwick
