/*
 * Converts a chat's progress between the record's fields, its text form and its saved bytes.
 * FromOldSave splits the text and packs each negative value into one bit, and Join writes slot
 * values and the time back as text. ToBytes and FromBytes must agree on field order and widths,
 * because fields are read by offset. FromBytes checks only the length, so whether the values make
 * sense is left to FitsChain.
 */
#include "romance/models/PhonePrefs.h"

#include "engine/base/Strings.h"

namespace heartwick
{
namespace
{

constexpr char StatusSeparator = '`';
// Two 16-bit counts and a 32-bit time: 2 + 2 + 4.
constexpr std::size_t RecordFixedBytes = 8;

template <typename T>
void PutLittleEndian(std::string& bytes, T value)
{
    // Shifting works on the unsigned form, so -4 as a 32-bit value is written as the bytes FC FF
    // FF FF.
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

// The caller must make sure that enough bytes follow the offset.
template <typename T>
T TakeLittleEndian(std::string_view bytes, std::size_t offset)
{
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<std::make_unsigned_t<T>>(static_cast<std::uint8_t>(bytes[offset + i])) << (8 * i);
    return static_cast<T>(bits);
}

} // namespace

bool PhonePrefs::Choice(int index) const
{
    // Index 10 is bit 2 of byte 1. An index without a stored byte reads as reply 1.
    const auto byte = static_cast<std::size_t>(index / 8);
    return index >= 0 && byte < PlayerChoices.size() && (PlayerChoices[byte] >> (index % 8) & 1) != 0;
}

// The values 0, -2, 0 and 30 give three messages, one choice with its bit set, and a time of 30.
PhonePrefs PhonePrefs::FromOldSave(std::string_view text)
{
    const std::vector<int> values = SplitStatus(text);
    PhonePrefs prefs;
    prefs.CurrentTime = NoTime;
    const auto last = static_cast<int>(values.size()) - 1;
    for (int i = 0; i <= last; ++i)
    {
        // A 0 is a slot except at the very end, where it is the time.
        const int value = values[static_cast<std::size_t>(i)];
        if (value < 0)
        {
            ++prefs.NumChoices;
            ++prefs.NumMessages;
        }
        else if (value == 0 && i < last)
            ++prefs.NumMessages;
        else
            prefs.CurrentTime = value;
    }
    // Rounds up to whole bytes: 9 choices take 2.
    prefs.PlayerChoices.assign((prefs.NumChoices + 7u) / 8u, 0);
    int bit = 0;
    for (const int value : values)
    {
        if (value >= 0)
            continue;
        if (value == -2)
            prefs.PlayerChoices[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(1 << (bit % 8));
        if (value == Eof)
            prefs.CurrentTime = Eof;
        // The end marker moves on by one bit as well, since it was counted as a choice above; its
        // own bit stays clear.
        ++bit;
    }
    return prefs;
}

// The end marker stands in the last slot, so that slot's own value is not written: every reply before it is.
std::string PhonePrefs::Join(const std::vector<int>& values) const
{
    std::string text;
    const auto write = [&text](int value) {
        if (!text.empty())
            text.push_back(StatusSeparator);
        text += std::to_string(value);
    };
    // With the slot values 0, -1 and 0 and the time at the end marker, the text holds 0, -1 and
    // -4.
    const std::size_t written = CurrentTime == Eof && !values.empty() ? values.size() - 1 : values.size();
    for (std::size_t i = 0; i < written; ++i)
        write(values[i]);
    if (CurrentTime != NoTime)
        write(CurrentTime);
    return text;
}

std::string PhonePrefs::ToBytes() const
{
    std::string bytes;
    PutLittleEndian(bytes, NumMessages);
    PutLittleEndian(bytes, NumChoices);
    PutLittleEndian(bytes, CurrentTime);
    // The count decides the length, not the vector, and missing bytes are written as 0.
    const std::size_t choiceBytes = (NumChoices + 7u) / 8u;
    for (std::size_t i = 0; i < choiceBytes; ++i)
        bytes.push_back(static_cast<char>(i < PlayerChoices.size() ? PlayerChoices[i] : 0));
    return bytes;
}

std::optional<PhonePrefs> PhonePrefs::FromBytes(std::string_view bytes)
{
    if (bytes.size() < RecordFixedBytes)
        return std::nullopt;
    PhonePrefs prefs;
    prefs.NumMessages = TakeLittleEndian<std::uint16_t>(bytes, 0);
    prefs.NumChoices = TakeLittleEndian<std::uint16_t>(bytes, 2);
    prefs.CurrentTime = TakeLittleEndian<std::int32_t>(bytes, 4);
    for (const char byte : bytes.substr(RecordFixedBytes))
        prefs.PlayerChoices.push_back(static_cast<std::uint8_t>(byte));
    return prefs;
}

// Every element seen takes a slot, and the end marker one more; a choice is a slot, and the time is a wait or a mark.
bool PhonePrefs::FitsChain(int chainLength) const
{
    if (NumChoices > NumMessages || (CurrentTime < 0 && CurrentTime != Eof))
        return false;
    if (chainLength <= 0)
        return true;
    // A chain of 10 elements allows 11 slots, and so at most 2 choice bytes.
    const int mostSlots = chainLength + 1;
    return NumMessages <= mostSlots && PlayerChoices.size() <= static_cast<std::size_t>(mostSlots + 7) / 8;
}

std::vector<int> SplitStatus(std::string_view status)
{
    std::vector<int> values;
    if (status.empty())
        return values;
    for (const std::string_view part : Split(status, StatusSeparator))
    {
        const std::optional<int> value = ParseNumber<int>(part);
        // Of the parts 0, x and 5 only the 0 is kept, while CountParts gives 3.
        if (!value)
            break;
        values.push_back(*value);
    }
    return values;
}

int CountParts(std::string_view status)
{
    return status.empty() ? 0 : static_cast<int>(std::ranges::count(status, StatusSeparator)) + 1;
}

} // namespace heartwick
