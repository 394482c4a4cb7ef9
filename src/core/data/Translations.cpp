/*
 * Looks up texts by id in two tables, the main game's and the parallel event's, and falls back to
 * the caller's English. GetTranslation and the dialogue overloads go through FindEntry, which
 * chooses by language and Universe::PES, and then compare placeholders before a text is used.
 * TryGetTranslation skips both steps and reads the main table alone.
 */
#include "core/data/Translations.h"

#include "core/data/TranslationTable.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"

namespace heartwick::Translations
{

ReactiveProperty<int> CurrentLanguage{static_cast<int>(Language::English)};
NumberCulture CultureContext;

namespace
{

TranslationTable translations;
TranslationTable pesTranslations;

std::string WithLineBreaks(std::string_view text)
{
    // An entry fills one line of its file, so a break inside a text is written there as a
    // backslash and an n.
    return ReplaceAll(text, "\\n", "\n");
}

const std::string* FindEntry(std::string_view id)
{
    // During an event whose table is empty, even ids that the main table has stay English; once
    // the event's table is filled, the ids it lacks come from the main table.
    if (SelectedLanguage() == Language::English || id.empty() || (Universe::PES && pesTranslations.IsEmpty()))
        return nullptr;
    const std::string* eventText = Universe::PES ? pesTranslations.Find(id) : nullptr;
    return eventText ? eventText : translations.Find(id);
}

} // namespace

Language SelectedLanguage()
{
    return static_cast<Language>(CurrentLanguage.Value());
}

void SetSelectedLanguage(Language language)
{
    CurrentLanguage.Set(static_cast<int>(language));
}

std::string GetTranslation(std::string_view id, std::string_view english)
{
    const std::string* text = FindEntry(id);
    if (!text)
        return std::string(english);
    if (HasSamePlaceholders(*text, english))
        return WithLineBreaks(*text);
    Log::ErrorOnce(fmt::format("The {} translation of {} does not have the placeholders of \"{}\"",
                               GetLanguageId(SelectedLanguage()), id, english));
    return std::string(english);
}

std::optional<std::string> TryGetTranslation(std::string_view id)
{
    const std::string* text = translations.Find(id);
    return text ? std::optional(*text) : std::nullopt;
}

std::string GetRevuvDLCTranslation(std::string_view id)
{
    return WithLineBreaks(TryGetTranslation(id).value_or("Error: No translation"));
}

std::string GetDialogueTranslation(std::string_view id, std::string_view english)
{
    return GetTranslation(id, english);
}

std::string GetDialogueTranslation(std::string_view text, GirlName girlName, int textID)
{
    // A friendly name "Bob" and textID 3 give the id "bob_3". An empty text still gets its
    // translation if there is one.
    return GetTranslation(fmt::format("{}_{}", ToLower(Utilities::ToFriendlyString(girlName)), textID),
                          text.empty() ? "Unknown text..." : text);
}

void LoadTranslationsSource(std::string_view source, bool pesOverride)
{
    (pesOverride ? pesTranslations : translations).Load(source);
}

void AddTokens(std::string_view text)
{
    translations.AddMissing(text);
}

void ClearTranslations(bool pesOverride)
{
    (pesOverride ? pesTranslations : translations).Clear();
}

bool HasPesTranslations()
{
    return !pesTranslations.IsEmpty();
}

} // namespace heartwick::Translations
