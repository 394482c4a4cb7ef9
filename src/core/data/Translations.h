#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"
#include "core/data/Language.h"
#include "core/format/Numbers.h"
#include "core/values/ReactiveProperty.h"

namespace heartwick
{

// The game's texts in the selected language. English is never loaded: it is the text that the caller passes.
// The language's tables are loaded by presentation/language/Translations.h; the texts that are built from game data
// are in TextBuilders.h.
namespace Translations
{

// The selected Language. It changes once the language's table has arrived.
extern ReactiveProperty<int> CurrentLanguage;
// How the selected language writes numbers.
extern NumberCulture CultureContext;

Language SelectedLanguage();
void SetSelectedLanguage(Language language);

// Gives `english` when there is no translation, or when the translation's placeholders differ from those of `english`.
std::string GetTranslation(std::string_view id, std::string_view english);
// The table's entry as it is stored, whatever the language.
std::optional<std::string> TryGetTranslation(std::string_view id);
// For the date scene, whose English is in the table too.
std::string GetRevuvDLCTranslation(std::string_view id);
std::string GetDialogueTranslation(std::string_view id, std::string_view english);
// A character's line. An empty text stands for a line that his sheet lacks.
std::string GetDialogueTranslation(std::string_view text, GirlName girlName, int textID);

// Reads the text of a translation file into the main table or, with `pesOverride`, the parallel event's.
void LoadTranslationsSource(std::string_view source, bool pesOverride = false);
// Adds the lines of such a text whose keys the main table lacks.
void AddTokens(std::string_view text);
// Empties the main table or the parallel event's, as a new language is loaded.
void ClearTranslations(bool pesOverride = false);
bool HasPesTranslations();

} // namespace Translations

} // namespace heartwick
