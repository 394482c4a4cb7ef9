#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace heartwick
{

// A language of the game. The value is what the settings save.
enum class Language : int
{
    English,
    Chinese,
    French,
    German,
    Italian,
    Polish,
    Portuguese,
    BrazilianPortuguese,
    Russian,
    Spanish,
    Japanese,
    Hindi,
    MexicanSpanish,
};

namespace Translations
{

using heartwick::Language;

// The language code, such as "pt-BR"; "Unknown" for a language that has none.
std::string_view GetLanguageId(Language language);
std::string GetLanguageBundleName(Language language);

// The language that the settings' dropdown lists under this name.
std::optional<Language> LanguageListedAs(std::string_view name);
// The language for a culture name such as "es-MX"; English when the game has no such language.
Language LanguageOfCulture(std::string_view cultureName);

} // namespace Translations
} // namespace heartwick
