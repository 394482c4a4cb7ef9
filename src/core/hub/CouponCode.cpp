/*
 * Turns UTF-8 text into UTF-16 code units. CouponCodeUnits takes one letter at a time from
 * DecodeOne, which consumes at least one byte of the non-empty text it is given, so the loop also
 * ends on broken input. Empty text gives no units.
 */
#include "core/hub/CouponCode.h"

#include <array>

namespace heartwick
{
namespace
{

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t FirstPlaneEnd = 0x10000;

struct Decoded
{
    char32_t Letter;
    std::size_t Length;
};

// The letter at the start of `text`, or the replacement character for a single byte that starts none.
Decoded DecodeOne(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return {lead, 1};
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 onwards would pass U+10FFFF, so they
    // count as no lead byte.
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || length > text.size())
        return {Replacement, 1};
    // Keeps the payload bits of the lead: for 0xE2 with length 3 the mask is 0x0F, which leaves 2.
    char32_t letter = lead & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at)
    {
        const auto next = static_cast<unsigned char>(text[at]);
        if ((next & 0xC0) != 0x80)
            return {Replacement, 1};
        letter = letter << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and letters past the last plane are no UTF-8.
    constexpr std::array<char32_t, 5> Smallest{0, 0, 0x80, 0x800, FirstPlaneEnd};
    if (letter < Smallest[length] || (letter >= 0xD800 && letter <= 0xDFFF) || letter > 0x10FFFF)
        return {Replacement, 1};
    return {letter, length};
}

} // namespace

std::vector<std::uint16_t> CouponCodeUnits(std::string_view code)
{
    std::vector<std::uint16_t> units;
    while (!code.empty())
    {
        const auto [letter, length] = DecodeOne(code);
        code.remove_prefix(length);
        if (letter < FirstPlaneEnd)
        {
            units.push_back(static_cast<std::uint16_t>(letter));
            continue;
        }
        // Letters from U+10000 on need two units. For U+1F600 this is 0xF600, which splits into
        // 0xD83D and 0xDE00.
        const char32_t above = letter - FirstPlaneEnd;
        units.push_back(static_cast<std::uint16_t>(0xD800 + (above >> 10)));
        units.push_back(static_cast<std::uint16_t>(0xDC00 + (above & 0x3FF)));
    }
    return units;
}

} // namespace heartwick
