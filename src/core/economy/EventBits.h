#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace heartwick
{

// One bit for each limited-time event: event n is bit n % 8 of byte n / 8.
using EventBits = std::vector<std::uint8_t>;

bool HasEventBit(std::span<const std::uint8_t> bits, int eventId);
// These two grow `bits` as far as they need.
void SetEventBit(EventBits& bits, int eventId);
void MergeEventBits(EventBits& bits, std::span<const std::uint8_t> other);
void ClearEventBitsAbove(EventBits& bits, int lastEventId);

} // namespace heartwick
