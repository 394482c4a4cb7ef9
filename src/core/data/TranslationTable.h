#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace heartwick
{

// Texts by key, read from files in which each line holds a key, a space and the text.
class TranslationTable
{
public:
    // A later line replaces an earlier one. A line without a space is logged and skipped.
    void Load(std::string_view source);
    // Only adds the keys that are missing, and keeps the blanks around their texts.
    void AddMissing(std::string_view source);
    void Clear() { texts.clear(); }

    bool IsEmpty() const { return texts.empty(); }
    // The text as it is written, or null.
    const std::string* Find(std::string_view key) const;

private:
    struct KeyHash : std::hash<std::string_view>
    {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> texts;
};

// Whether a translation uses just the {0}, {1}... of its English text, with no stray brace. The order is free.
bool HasSamePlaceholders(std::string_view translation, std::string_view english);

} // namespace heartwick
