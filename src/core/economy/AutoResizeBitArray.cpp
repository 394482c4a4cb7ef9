/*
 * Packs flags eight to a byte and grows the bytes on demand. A read past the end gives false and a
 * write there extends the array, so callers need not size it first. Length is a multiple of 8 and
 * may exceed the size asked for.
 */
#include "core/economy/AutoResizeBitArray.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <algorithm>
#include <stdexcept>

namespace heartwick
{
namespace
{

constexpr int FlagsPerByte = 8;

std::size_t BytesFor(int flags)
{
    // Rounds up: 8 flags take 1 byte, 9 take 2, and a negative count takes none.
    return (static_cast<std::size_t>(std::max(flags, 0)) + FlagsPerByte - 1) / FlagsPerByte;
}

} // namespace

AutoResizeBitArray::AutoResizeBitArray(int capacity) : array(BytesFor(capacity)) {}

AutoResizeBitArray::AutoResizeBitArray(std::vector<std::uint8_t> bytes) : array(std::move(bytes)) {}

std::optional<AutoResizeBitArray> AutoResizeBitArray::FromBase64(std::string_view text)
{
    if (const auto bytes = engine::FromBase64(text))
        return AutoResizeBitArray(std::vector<std::uint8_t>(bytes->begin(), bytes->end()));
    engine::Log::Error("A saved set of flags is not valid Base64");
    return std::nullopt;
}

std::string AutoResizeBitArray::ToBase64() const
{
    return engine::ToBase64(std::string(array.begin(), array.end()));
}

int AutoResizeBitArray::Length() const
{
    return static_cast<int>(array.size()) * FlagsPerByte;
}

bool AutoResizeBitArray::operator[](int index) const
{
    return index >= 0 && index < Length() && (array[index / FlagsPerByte] >> (index % FlagsPerByte) & 1) != 0;
}

void AutoResizeBitArray::Set(int index, bool value)
{
    if (index < 0)
        throw std::out_of_range("Index was out of range");
    // Flag 10 is in byte 1 under mask 4. Clearing a flag past the end grows the array too.
    const auto byte = static_cast<std::size_t>(index / FlagsPerByte);
    if (byte >= array.size())
        array.resize(byte + 1);
    const int mask = 1 << (index % FlagsPerByte);
    array[byte] = static_cast<std::uint8_t>(value ? array[byte] | mask : array[byte] & ~mask);
}

void AutoResizeBitArray::SetAll(bool value)
{
    std::ranges::fill(array, value ? 0xFF : 0);
}

void AutoResizeBitArray::Resize(int newSize)
{
    array.resize(BytesFor(newSize));
    // Resize(10) keeps 2 bytes, so flags 10 to 15 have to be cleared one by one or they would
    // still read as set.
    for (int index = std::max(newSize, 0); index < Length(); ++index)
        Set(index, false);
}

AutoResizeBitArray AutoResizeBitArray::operator|(const AutoResizeBitArray& other) const
{
    std::vector<std::uint8_t> bytes = array;
    // The longer length wins, so no flag of either side is cut off and the loop stays inside the
    // copy.
    bytes.resize(std::max(array.size(), other.array.size()));
    for (std::size_t i = 0; i < other.array.size(); ++i)
        bytes[i] |= other.array[i];
    return AutoResizeBitArray(std::move(bytes));
}

} // namespace heartwick
