/*
 * Cuts, joins, maps and parses text, leaning on GLib for Unicode, Base64 and UUIDs. Case mapping
 * has one shared routine, and the comparison without case is built on it. Number parsing trims
 * first and then demands that the whole rest is used. Text that GLib allocates is held by an owner
 * that frees it with g_free, and callers get their own copy.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fmt/format.h>
#include <glib.h>
#include <memory>

namespace engine
{

namespace
{

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";

using GlibText = std::unique_ptr<char, decltype(&g_free)>;

// Validity is decided for the whole text: one bad byte sends all of it through mapAscii byte by
// byte, so letters beyond ASCII keep their case.
std::string MapLetters(std::string_view text, char (*mapAscii)(char), gunichar (*mapLetter)(gunichar))
{
    std::string mapped;
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr))
    {
        std::ranges::transform(text, std::back_inserter(mapped), mapAscii);
        return mapped;
    }
    for (const char* at = text.begin(); at != text.end(); at = g_utf8_next_char(at))
    {
        // GLib writes up to six bytes without a terminator and returns the count, so the mapped
        // letter may be longer or shorter than the original.
        std::array<char, 6> bytes;
        mapped.append(bytes.data(), g_unichar_to_utf8(mapLetter(g_utf8_get_char(at)), bytes.data()));
    }
    return mapped;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is a piece even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    // The result points into the caller's text and must not outlive it. Text of blanks alone gives
    // an empty view.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again, so "a" to
    // "aa" turns "aba" into "aabaa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text)
{
    return MapLetters(text, g_ascii_tolower, g_unichar_tolower);
}

std::string ToUpper(std::string_view text)
{
    return MapLetters(text, g_ascii_toupper, g_unichar_toupper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return ToLower(a) == ToLower(b);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars takes no leading plus. The one in "+-5" stays, so that the text fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Stopping early is a failure too, so "12px" gives nothing rather than 12.
    if (error != std::errc{} || end != text.end())
        return std::nullopt;
    return value;
}

// The template's body is visible only here, so a number type needs a line below before other files
// can link to it.
template std::optional<std::int16_t> ParseNumber(std::string_view);
template std::optional<std::int32_t> ParseNumber(std::string_view);
template std::optional<std::uint32_t> ParseNumber(std::string_view);
template std::optional<std::int64_t> ParseNumber(std::string_view);
template std::optional<std::uint64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::vector<std::uint16_t> ToUtf16Units(std::string_view text)
{
    // Repairing the text first lets the conversion below go on past bad bytes instead of failing
    // at them.
    const GlibText valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())), g_free);
    glong length = 0;
    const std::unique_ptr<gunichar2, decltype(&g_free)> units(
        g_utf8_to_utf16(valid.get(), -1, nullptr, &length, nullptr), g_free);
    if (!units)
        return {};
    return {units.get(), units.get() + length};
}

std::string ToBase64(std::string_view bytes)
{
    // The returned string is copied before the temporary owner frees GLib's buffer.
    return GlibText(g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free).get();
}

std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return WhiteSpace.find(c) != WhiteSpace.npos; });

    // The library skips what it does not know, so the text is checked first.
    const std::size_t fillStart = digits.find_last_not_of('=') + 1;
    const auto isDigit = [](char c) { return g_ascii_isalnum(c) || c == '+' || c == '/'; };
    // For "TQ==" the size is 4 and fillStart is 2, which leaves two fill signs and passes. "===="
    // has fillStart 0 and fails, as does a "=" between digits.
    if (digits.size() % 4 != 0 || digits.size() - fillStart > 2 ||
        !std::all_of(digits.data(), digits.data() + fillStart, isDigit))
        return std::nullopt;

    gsize size = 0;
    // Decoding overwrites the digits with fewer bytes, and the resize drops the rest: "TQ=="
    // shrinks to "M". GLib rejects empty input, so that skips the call and keeps size 0.
    if (!digits.empty())
        g_base64_decode_inplace(digits.data(), &size);
    digits.resize(size);
    return digits;
}

std::string RandomUuid()
{
    return GlibText(g_uuid_string_random(), g_free).get();
}

} // namespace engine
