#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace heartwick
{

// How far a contact's chat has come, in the fixed fields that are saved as Base64 under "C{id}P".
//
// Its text form is a backtick-separated list: one value per element seen (0 for a message or picture, -1 and -2 for
// reply 1 and reply 2), then the time value: seconds still to wait, 0 when nothing counts down, or -4 when the chat
// has ended or waits for its next conversation. The end marker counts as a slot and a choice.
struct PhonePrefs
{
    static constexpr std::int32_t NoTime = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int32_t Eof = -4;

    std::uint16_t NumMessages = 0;
    std::uint16_t NumChoices = 0;
    // One bit per negative value, lowest bit first; set is reply 2.
    std::vector<std::uint8_t> PlayerChoices;
    std::int32_t CurrentTime = 0;

    int Size() const { return static_cast<int>(PlayerChoices.size()) + 8; }
    bool Choice(int index) const;

    static PhonePrefs FromOldSave(std::string_view text);
    // `responseAt(k)` says whether chain element k is a response; slots past the chain stay on its last element.
    template <typename IsResponse>
    std::string ToOldSave(int chainLength, IsResponse responseAt) const;

    // The saved bytes, little-endian: the two counts, the time, then the choice bytes.
    std::string ToBytes() const;
    // Nothing for a record shorter than its fixed fields. Missing choice bytes read as clear.
    static std::optional<PhonePrefs> FromBytes(std::string_view bytes);
    // Whether the game can have written this record for a chain of `chainLength` elements; a chain of 0, one whose
    // sheet did not load, is judged by the record alone.
    bool FitsChain(int chainLength) const;

    std::string Join(const std::vector<int>& values) const;
};

template <typename IsResponse>
std::string PhonePrefs::ToOldSave(int chainLength, IsResponse responseAt) const
{
    if (NumMessages == 0)
        return {};
    std::vector<int> values;
    int bit = 0;
    for (int slot = 0; slot < NumMessages; ++slot)
    {
        const int element = chainLength > 0 ? std::min(slot, chainLength - 1) : 0;
        if (chainLength > 0 && responseAt(element) && bit < NumChoices)
            values.push_back(Choice(bit++) ? -2 : -1);
        else
            values.push_back(0);
    }
    return Join(values);
}

// The date value under "C{id}D".
namespace PhoneDate
{
inline constexpr std::int64_t Never = 0;
inline constexpr std::int64_t WaitingForConversation = std::numeric_limits<std::int64_t>::max();
} // namespace PhoneDate

// The values of a text form; parsing stops at the first part that is not a number.
std::vector<int> SplitStatus(std::string_view status);
// The number of parts of a text form, numbers or not.
int CountParts(std::string_view status);

} // namespace heartwick
