/*
 * Parses hex colours and blends two colours channel by channel, alpha included.
 */
#include "engine/base/Color.h"

#include "engine/base/Numbers.h"

#include <charconv>

namespace engine
{

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    // Parsing must reach the end of the text, so "#12g" is refused. Too many digits, or none, fail
    // on the length below.
    if (std::from_chars(text.begin(), text.end(), bits, 16).ptr != text.end())
        return std::nullopt;

    // A short digit is doubled: a becomes aa, or 170, so "#fa0" gives 255, 170, 0. Index 0 is the
    // last digit.
    const auto nibble = [bits](int index) { return static_cast<int>(bits >> (4 * index) & 0xF) * 0x11; };
    const auto byte = [bits](int index) { return static_cast<int>(bits >> (8 * index) & 0xFF); };
    switch (text.size())
    {
    case 3:
        return FromBytes(nibble(2), nibble(1), nibble(0));
    case 6:
        return FromBytes(byte(2), byte(1), byte(0));
    case 8:
        return FromBytes(byte(3), byte(2), byte(1), byte(0));
    default:
        return std::nullopt;
    }
}

Color Lerp(const Color& from, const Color& to, float share)
{
    return {Lerp(from.R, to.R, share), Lerp(from.G, to.G, share), Lerp(from.B, to.B, share), Lerp(from.A, to.A, share)};
}

} // namespace engine
