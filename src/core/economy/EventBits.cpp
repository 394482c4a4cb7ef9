/*
 * Reads, sets, merges and clears event flags in a plain byte vector, where an id past the end
 * reads as unset and a negative one is never stored.
 */
#include "core/economy/EventBits.h"

#include <algorithm>

namespace heartwick
{

bool HasEventBit(std::span<const std::uint8_t> bits, int eventId)
{
    return eventId >= 0 && eventId / 8 < std::ssize(bits) && ((bits[eventId / 8] >> (eventId % 8)) & 1) != 0;
}

void SetEventBit(EventBits& bits, int eventId)
{
    if (eventId < 0)
        return;
    bits.resize(std::max<std::size_t>(bits.size(), eventId / 8 + 1));
    bits[eventId / 8] |= 1 << (eventId % 8);
}

void MergeEventBits(EventBits& bits, std::span<const std::uint8_t> other)
{
    bits.resize(std::max(bits.size(), other.size()));
    for (std::size_t i = 0; i < other.size(); ++i)
        bits[i] |= other[i];
}

void ClearEventBitsAbove(EventBits& bits, int lastEventId)
{
    for (int byte = 0; byte < std::ssize(bits); ++byte)
    {
        // How many low bits this byte keeps: with a last event of 10, byte 0 keeps 8, byte 1 keeps
        // 3 (mask 7) and later bytes keep none.
        const int kept = std::clamp(lastEventId + 1 - byte * 8, 0, 8);
        bits[byte] &= (1 << kept) - 1;
    }
}

} // namespace heartwick
