#pragma once

#include <string>
#include <utility>

namespace heartwick
{

// An English text and the id under which it is translated. Without an id it is shown in English in every language.
class LocalizationContext
{
public:
    static const LocalizationContext Empty;

    LocalizationContext() = default;
    explicit LocalizationContext(std::string englishText, std::string translationId = {})
        : english(std::move(englishText)), id(std::move(translationId))
    {
    }

    // As written in its table: line breaks are still a backslash and an n.
    const std::string& English() const { return english; }
    const std::string& Id() const { return id; }

    // The text to show, in the current language.
    std::string GetText() const;

private:
    std::string english;
    std::string id;
};

} // namespace heartwick
