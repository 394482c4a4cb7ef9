/*
 * Finds a culture name for the device. The platform's own culture name is preferred, and the
 * system language, looked up in a table, is the fallback. Failures end here: an exception is
 * logged and the caller gets nothing, just as when the device reports no language.
 */
#include "presentation/language/SystemLocaleSelector.h"

#include "content/PlatformDataProvider.h"
#include "core/Prelude.h"
#include "platform/Device.h"

namespace heartwick::SystemLocaleSelector
{
namespace
{

// Names are compared whole, so "Chinese" does not catch "Simplified Chinese" and the order of the
// rows does not matter. Only the two specific kinds of Chinese carry a region.
constexpr std::pair<std::string_view, std::string_view> CultureOfLanguage[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"Serbo-Croatian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"Simplified Chinese", "zh-CN"},
    {"Traditional Chinese", "zh-TW"},
};

std::string SystemLanguageToCultureInfoName(std::string_view language)
{
    for (const auto& [name, culture] : CultureOfLanguage)
        if (EqualsIgnoreCase(name, language))
            return std::string(culture);
    // GetCultureInfoName catches this, so an unlisted language leads to a log line and no culture.
    throw std::invalid_argument(fmt::format("Unhandled system language {}", language));
}

} // namespace

std::optional<std::string> GetCultureInfoName()
{
    try
    {
        std::optional<std::string> name = PlatformDataProvider::GetSystemCultureInfoName();
        // A name with an empty region loses its dash: "pt-" becomes "pt". A lone "-" becomes empty
        // and so falls through to the system language below.
        if (name && name->ends_with('-'))
            name->pop_back();
        if (name && !name->empty())
            return name;
        const std::optional<std::string> language = platform::Device::SystemLanguage();
        // An absent language is no error and gives nothing without a log line, unlike a language
        // that is missing from the table.
        return language ? std::optional(SystemLanguageToCultureInfoName(*language)) : std::nullopt;
    }
    catch (const std::exception& error)
    {
        Log::Error("Failed to get culture info: {}", error.what());
        return std::nullopt;
    }
}

} // namespace heartwick::SystemLocaleSelector
