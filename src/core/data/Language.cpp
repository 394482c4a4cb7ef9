/*
 * Maps each supported language to its code, its listed name and the device culture that selects
 * it. All lookups walk one table, so a new language needs a single entry there.
 */
#include "core/data/Language.h"

#include "engine/base/Strings.h"

#include <algorithm>
#include <array>

namespace heartwick::Translations
{
namespace
{

struct LanguageFacts
{
    Language language;
    std::string_view code;
    std::string_view listedAs;
    // The device culture that selects the language: a whole name, or a bare language for any region.
    std::string_view culture;
};

// A regional variant stands before the language that it is a variant of.
constexpr auto Languages = std::to_array<LanguageFacts>({
    {Language::English, "en-US", "English", "en"},
    {Language::Chinese, "zh-CN", "Chinese (Simplified)", "zh-CN"},
    {Language::French, "fr", "French", "fr"},
    {Language::German, "de", "German", "de"},
    {Language::Italian, "it", "Italian", "it"},
    {Language::Polish, "pl", "Polish", "pl"},
    {Language::BrazilianPortuguese, "pt-BR", "Portuguese (Brazil)", "pt-BR"},
    {Language::Portuguese, "pt-PT", "Portuguese (Portugal)", "pt"},
    {Language::Russian, "ru", "Russian", "ru"},
    {Language::MexicanSpanish, "es-MX", "Spanish (Mexico)", "es-MX"},
    {Language::Spanish, "es-ES", "Spanish (Spain)", "es"},
    {Language::Japanese, "ja", "Japanese", "ja"},
});

} // namespace

std::string_view GetLanguageId(Language language)
{
    const auto facts = std::ranges::find(Languages, language, &LanguageFacts::language);
    return facts == Languages.end() ? "Unknown" : facts->code;
}

std::string GetLanguageBundleName(Language language)
{
    // The code is put in lower case, so Brazilian Portuguese gives "lang/pt-br".
    return "lang/" + engine::ToLower(GetLanguageId(language));
}

std::optional<Language> LanguageListedAs(std::string_view name)
{
    // The name must match exactly, case included.
    const auto facts = std::ranges::find(Languages, name, &LanguageFacts::listedAs);
    return facts == Languages.end() ? std::nullopt : std::optional(facts->language);
}

Language LanguageOfCulture(std::string_view cultureName)
{
    // Without a hyphen the whole name is the bare language.
    const std::string_view bareLanguage = cultureName.substr(0, cultureName.find('-'));
    // The first match wins. "pt-BR" stops at the Brazilian entry, while any other region of "pt"
    // passes it and reaches Portuguese, which would also catch "pt-BR" if it stood first.
    for (const LanguageFacts& facts : Languages)
        if (facts.culture == cultureName || facts.culture == bareLanguage)
            return facts.language;
    // Reached by "zh-TW" too, since Chinese is listed only under the whole name "zh-CN".
    return Language::English;
}

} // namespace heartwick::Translations
