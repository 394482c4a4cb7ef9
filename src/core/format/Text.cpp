/*
 * Expands a pattern in one pass from left to right. The loop copies text up to the next brace,
 * then asks ReadPlaceholder whether a numbered slot starts there; if so the argument goes in,
 * otherwise one brace is kept as text. Inserted arguments are not scanned again, so braces inside
 * them stay as they are.
 */
#include "core/format/Text.h"

#include <charconv>
#include <optional>

namespace heartwick
{
namespace
{

struct Placeholder
{
    std::size_t Index = 0;
    std::size_t Length = 0;
};

std::optional<Placeholder> ReadPlaceholder(std::string_view text)
{
    const std::size_t close = text.find('}');
    if (!text.starts_with('{') || close == std::string_view::npos)
        return std::nullopt;
    // Length covers a style as well: for "{0:n0}" it is 6, so the whole slot is skipped.
    Placeholder placeholder{.Length = close + 1};
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + close, placeholder.Index);
    // The arguments are texts already, so a style such as {0:n0} has nothing left to do.
    if (error != std::errc{} || (*end != '}' && *end != ':'))
        return std::nullopt;
    return placeholder;
}

} // namespace

std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> arguments)
{
    std::string text;
    while (true)
    {
        const std::size_t brace = pattern.find_first_of("{}");
        text += pattern.substr(0, brace);
        if (brace == std::string_view::npos)
            return text;
        pattern.remove_prefix(brace);

        const auto placeholder = ReadPlaceholder(pattern);
        if (placeholder && placeholder->Index < arguments.size())
        {
            text += std::data(arguments)[placeholder->Index];
            pattern.remove_prefix(placeholder->Length);
        }
        else
        {
            // For "{{0}}" ReadPlaceholder fails on the second brace, so one brace is written and
            // two are consumed; the closing pair does the same and the result is "{0}".
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
}

} // namespace heartwick
