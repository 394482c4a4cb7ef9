/*
 * Turns markup into valid UTF-8 text and a list of spans that point into it by byte offset. The
 * parser copies the text between tags to the result and hands each candidate tag to the opening or
 * closing step, which adds or ends a span at the current length of the result. Spans therefore
 * stand in the order their tags were opened, and later code relies on that for nesting.
 */
#include "engine/text/RichText.h"

#include "engine/base/Strings.h"
#include "engine/ui/Theme.h"

#include <glib.h>

namespace engine
{

namespace
{

using Kind = RichText::Kind;
using Span = RichText::Span;

constexpr std::string_view SpritePlaceholder = "\uFFFC";
// Greater than any real offset, so the final clamp turns it into the end of the text.
constexpr std::size_t StillOpen = std::string::npos;
constexpr float LargestFactor = 20;

std::optional<Kind> KindOf(std::string_view name)
{
    static const std::map<std::string_view, Kind> kinds{{"b", Kind::Bold},        {"i", Kind::Italic},
                                                        {"size", Kind::Size},     {"color", Kind::Color},
                                                        {"sprite", Kind::Sprite}, {"sprite index", Kind::Sprite}};
    const auto found = kinds.find(name);
    return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

// "40", "+4", "-4" or "80%".
std::optional<float> ReadSizeFactor(std::string_view value, float baseSize)
{
    const bool percent = value.ends_with('%');
    const auto number = ParseNumber<float>(value.substr(0, value.size() - percent));
    if (!number)
        return std::nullopt;
    const bool relative = value.starts_with('+') || value.starts_with('-');
    // With a base size of 40, "40" gives 1, "+4" gives 1.1, "-4" gives 0.9 and "80%" gives 0.8.
    const float factor = percent ? *number / 100 : *number / baseSize + (relative ? 1 : 0);
    // This also refuses the infinity or NaN that a base size of 0 leads to.
    return factor > 0 && factor <= LargestFactor ? std::optional(factor) : std::nullopt;
}

std::optional<Span> ReadOpeningTag(std::string_view tag, float baseSize)
{
    const std::size_t equals = tag.find('=');
    const auto kind = KindOf(tag.substr(0, equals));
    const std::string value = equals == tag.npos ? "" : ReplaceAll(tag.substr(equals + 1), "\"", "");
    // Bold and italic take no value, so "b=1" is refused.
    if (kind == Kind::Bold || kind == Kind::Italic)
        return equals == tag.npos ? std::optional(Span{*kind}) : std::nullopt;
    if (const auto factor = kind == Kind::Size ? ReadSizeFactor(value, baseSize) : std::nullopt)
        return Span{.What = *kind, .Factor = *factor};
    if (const auto color = kind == Kind::Color ? Theme::FindColor(value) : std::nullopt)
        return Span{.What = *kind, .Tint = *color};
    if (const auto index = kind == Kind::Sprite ? ParseNumber<int>(value) : std::nullopt)
        return Span{.What = *kind, .SpriteIndex = *index};
    return std::nullopt;
}

bool Open(RichText& rich, std::string_view tag, float baseSize)
{
    std::optional<Span> span = ReadOpeningTag(tag, baseSize);
    if (!span)
        return false;
    span->Begin = rich.Text.size();
    // A sprite is complete at once: its span covers the three bytes of the placeholder, 5 to 8 if
    // the text was 5 bytes long.
    span->End = span->What == Kind::Sprite ? rich.Text.append(SpritePlaceholder).size() : StillOpen;
    rich.Spans.push_back(*span);
    return true;
}

bool Close(RichText& rich, std::string_view name)
{
    // Searching backwards closes the innermost open span of that kind. Tags of different kinds may
    // cross: in "<b><i>x</b>y</i>" bold covers "x" and italic "xy".
    for (Span& span : rich.Spans | std::views::reverse)
        if (span.End == StillOpen && span.What == KindOf(name))
        {
            span.End = rich.Text.size();
            return true;
        }
    return false;
}

} // namespace

RichText PlainText(std::string_view text)
{
    // An empty view may hold a null pointer, which GLib does not accept.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
    return {valid.get()};
}

RichText ParseRichText(std::string_view text, float baseSize)
{
    // The views below point into this string, so it has to outlive the loop.
    const std::string valid = PlainText(text).Text;
    std::string_view rest = valid;
    RichText rich;
    for (std::size_t open; (open = rest.find('<')) != rest.npos;)
    {
        rich.Text += rest.substr(0, open);
        rest.remove_prefix(open + 1);
        const std::size_t close = rest.find('>');
        const std::string_view tag = rest.substr(0, close);
        // After a refused tag just the "<" is copied, and the search goes on right behind it. In
        // "a < b <b>c</b>" the first candidate is " b <b", which fails, and the real tag is still
        // found.
        if (close != rest.npos && (tag.starts_with('/') ? Close(rich, tag.substr(1)) : Open(rich, tag, baseSize)))
            rest.remove_prefix(close + 1);
        else
            rich.Text += '<';
    }
    rich.Text += rest;
    for (Span& span : rich.Spans)
        span.End = std::min(span.End, rich.Text.size());
    return rich;
}

} // namespace engine
