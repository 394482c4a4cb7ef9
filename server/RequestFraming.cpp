#include "RequestFraming.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>

namespace server
{
namespace
{
using Arrival = Framing::Arrival;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view HeadEnd = "\r\n\r\n";

bool SameName(std::string_view one, std::string_view other)
{
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The value of the first field of that name.
std::optional<std::string_view> Field(std::string_view head, std::string_view name)
{
    for (std::size_t start = head.find(LineEnd); start != std::string_view::npos && start < head.size();)
    {
        start += LineEnd.size();
        const std::size_t end = std::min(head.find(LineEnd, start), head.size());
        const std::string_view line = head.substr(start, end - start);
        if (const std::size_t colon = line.find(':');
            colon != std::string_view::npos && SameName(Trim(line.substr(0, colon)), name))
            return Trim(line.substr(colon + 1));
        start = end;
    }
    return std::nullopt;
}

std::optional<std::size_t> Number(std::string_view text, int base)
{
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Walks the chunks from the body's start: each a length in hexadecimal, perhaps with extensions, and its bytes; the
// last of length 0, then trailer fields up to an empty line.
Framing MeasureChunks(std::string_view bytes, std::size_t headBytes, std::size_t maxBodyBytes)
{
    std::size_t at = headBytes;
    std::size_t body = 0;
    for (;;)
    {
        const std::size_t lineEnd = bytes.find(LineEnd, at);
        if (lineEnd == std::string_view::npos)
            return {Arrival::Partial, headBytes};
        const std::string_view line = bytes.substr(at, lineEnd - at);
        const std::optional<std::size_t> size = Number(Trim(line.substr(0, line.find(';'))), 16);
        if (!size)
            return {Arrival::Whole, headBytes, bytes.size()};
        at = lineEnd + LineEnd.size();
        if (*size == 0)
            break;
        if (*size > maxBodyBytes - body)
            return {Arrival::TooLong, headBytes, bytes.size()};
        body += *size;
        if (bytes.size() - at < *size + LineEnd.size())
            return {Arrival::Partial, headBytes};
        at += *size + LineEnd.size();
    }
    // The trailer: the body ends at the first empty line.
    if (bytes.substr(at).starts_with(LineEnd))
        return {Arrival::Whole, headBytes, at + LineEnd.size()};
    const std::size_t end = bytes.find(HeadEnd, at);
    if (end == std::string_view::npos)
        return {Arrival::Partial, headBytes};
    return {Arrival::Whole, headBytes, end + HeadEnd.size()};
}
} // namespace

Framing MeasureRequest(std::string_view bytes, std::size_t maxHeadBytes, std::size_t maxBodyBytes)
{
    const std::size_t end = bytes.substr(0, maxHeadBytes).find(HeadEnd);
    if (end == std::string_view::npos)
        return {bytes.size() >= maxHeadBytes ? Arrival::Refused : Arrival::Partial};
    const std::size_t headBytes = end + HeadEnd.size();
    const std::string_view head = bytes.substr(0, end);

    if (const auto coding = Field(head, "Transfer-Encoding"); coding && coding->find("chunked") != std::string::npos)
        return MeasureChunks(bytes, headBytes, maxBodyBytes);
    const auto length = Field(head, "Content-Length");
    if (!length)
        return {Arrival::Whole, headBytes, headBytes};
    const std::optional<std::size_t> bodyBytes = Number(*length, 10);
    if (!bodyBytes)
        return {Arrival::Whole, headBytes, bytes.size()};
    if (*bodyBytes > maxBodyBytes)
        return {Arrival::TooLong, headBytes, headBytes + std::min(*bodyBytes, SIZE_MAX - headBytes)};
    const std::size_t whole = headBytes + *bodyBytes;
    return {bytes.size() >= whole ? Arrival::Whole : Arrival::Partial, headBytes, whole};
}
} // namespace server
