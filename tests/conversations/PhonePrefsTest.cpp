#include "romance/models/PhonePrefs.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// A chain described by where its responses are.
std::string Derived(const PhonePrefs& prefs, std::vector<bool> responses)
{
    return prefs.ToOldSave(static_cast<int>(responses.size()),
                           [&](int index) { return responses[static_cast<std::size_t>(index)]; });
}

std::string Hex(const std::string& bytes)
{
    std::string text;
    for (const char byte : bytes)
        text += fmt::format("{:02X} ", static_cast<unsigned char>(byte));
    return text;
}

TEST(PhonePrefs, ReadsTheTextFormIntoSlotsChoicesAndTime)
{
    const struct
    {
        const char* Text;
        int Slots, Choices;
        std::vector<std::uint8_t> Bits;
        std::int32_t Time;
    } cases[] = {
        {"0`0`3600", 2, 0, {}, 3600},
        {"0`-2`0`-1`0", 4, 2, {0x01}, 0},
        {"0`0`-4", 3, 1, {0x00}, PhonePrefs::Eof},
        {"5", 0, 0, {}, 5},
        // A positive value in the middle is taken as the time, and a later one replaces it.
        {"0`60`0`30", 2, 0, {}, 30},
        {"-2`-2`-2`-2`-2`-2`-2`-2`-1`0", 9, 9, {0xFF, 0x00}, 0},
        {"", 0, 0, {}, PhonePrefs::NoTime},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.Text);
        const PhonePrefs prefs = PhonePrefs::FromOldSave(each.Text);
        EXPECT_EQ(prefs.NumMessages, each.Slots);
        EXPECT_EQ(prefs.NumChoices, each.Choices);
        EXPECT_EQ(prefs.PlayerChoices, each.Bits);
        EXPECT_EQ(prefs.CurrentTime, each.Time);
    }
}

TEST(PhonePrefs, SavesLittleEndianBytes)
{
    EXPECT_EQ(Hex(PhonePrefs::FromOldSave("0`0`3600").ToBytes()), "02 00 00 00 10 0E 00 00 ");
    EXPECT_EQ(Hex(PhonePrefs::FromOldSave("0`-2`0`-1`0").ToBytes()), "04 00 02 00 00 00 00 00 01 ");
    EXPECT_EQ(Hex(PhonePrefs::FromOldSave("0`0`-4").ToBytes()), "03 00 01 00 FC FF FF FF 00 ");

    const PhonePrefs back = *PhonePrefs::FromBytes(PhonePrefs::FromOldSave("0`-2`0`-1`0").ToBytes());
    EXPECT_EQ(back.NumMessages, 4);
    EXPECT_EQ(back.NumChoices, 2);
    EXPECT_EQ(back.PlayerChoices, std::vector<std::uint8_t>{0x01});
    EXPECT_EQ(back.CurrentTime, 0);
}

TEST(PhonePrefs, DerivesTheSameTextAgainFromTheChain)
{
    const struct
    {
        const char* Text;
        std::vector<bool> Responses;
        const char* Derived;
    } cases[] = {
        {"0`0`3600", {false, false, false}, "0`0`3600"},
        {"0`-2`0`-1`0", {false, true, false, true, false}, "0`-2`0`-1`0"},
        {"0`0`-4", {false, false, false}, "0`0`-4"},
        {"5", {false}, ""},
        // A chat that ended on a reply keeps it: the value before the end marker is written.
        {"0`-2`-4", {false, true, false}, "0`-2`-4"},
        {"0`-1`-4", {false, true}, "0`-1`-4"},
        {"-4", {false}, "-4"},
        // Slots past the chain stay on its last element.
        {"0`0`0`0`-4", {false, false}, "0`0`0`0`-4"},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.Text);
        EXPECT_EQ(Derived(PhonePrefs::FromOldSave(each.Text), each.Responses), each.Derived);
    }
}

TEST(PhonePrefs, ReadsDamagedOrOddRecordsSafely)
{
    EXPECT_FALSE(PhonePrefs::FromBytes(""));
    EXPECT_FALSE(PhonePrefs::FromBytes(std::string("\x02\x00\x00\x00\x10\x0E\x00", 7)));

    // Two choices were counted but their byte is missing: they read as reply 1.
    const PhonePrefs missing = *PhonePrefs::FromBytes(std::string("\x03\x00\x02\x00\x00\x00\x00\x00", 8));
    EXPECT_EQ(Derived(missing, {true, true, false}), "-1`-1`0`0");

    // Surplus bytes stay in memory, but the text form and the next save ignore them.
    const PhonePrefs surplus = *PhonePrefs::FromBytes(std::string("\x02\x00\x01\x00\x00\x00\x00\x00\x01\xFF\xFF", 11));
    EXPECT_EQ(surplus.PlayerChoices.size(), 3u);
    EXPECT_EQ(Derived(surplus, {true, false}), "-2`0`0");
    EXPECT_EQ(PhonePrefs::FromOldSave(Derived(surplus, {true, false})).ToBytes().size(), 9u);

    // A part that is no number ends the list.
    EXPECT_EQ(SplitStatus("0`-1`x`0"), (std::vector<int>{0, -1}));
    EXPECT_EQ(CountParts("0`-1`x`0"), 4);
    EXPECT_EQ(CountParts(""), 0);
}

PhonePrefs Record(std::uint16_t slots, std::uint16_t choices, std::int32_t time, std::size_t choiceBytes = 0)
{
    PhonePrefs prefs;
    prefs.NumMessages = slots;
    prefs.NumChoices = choices;
    prefs.CurrentTime = time;
    prefs.PlayerChoices.assign(choiceBytes, 0);
    return prefs;
}

TEST(PhonePrefs, FitsAChainOnlyWhatTheGameCanHaveWrittenForIt)
{
    const struct
    {
        const char* What;
        PhonePrefs Prefs;
        int Chain;
        bool Fits;
    } cases[] = {
        {"nothing seen", Record(0, 0, 0), 10, true},
        {"a wait half way", Record(4, 2, 3600, 1), 10, true},
        {"no time at all", Record(3, 0, PhonePrefs::NoTime), 10, true},
        {"every element and the end marker", Record(11, 3, PhonePrefs::Eof, 1), 10, true},
        {"choice bytes missing", Record(9, 9, 0), 10, true},
        {"more slots than the chain and its end", Record(12, 0, PhonePrefs::Eof), 10, false},
        {"every count at its top", Record(0xFFFF, 0xFFFF, -1, 1), 10, false},
        {"more choices than slots", Record(2, 3, 0, 1), 10, false},
        {"a wait below zero", Record(2, 0, -1), 10, false},
        {"the lowest time", Record(2, 0, std::numeric_limits<std::int32_t>::min()), 10, false},
        {"choice bytes past any the chain needs", Record(2, 1, 0, 3), 10, false},
        {"a large record", Record(5, 2, 0, 600 * 1024), 10, false},
        // With no chain to hold it against, only the record's own sense is judged.
        {"many slots for a chain that did not load", Record(300, 20, 0, 600), 0, true},
        {"a wait below zero for a chain that did not load", Record(2, 0, -7), 0, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.Prefs.FitsChain(each.Chain), each.Fits) << each.What;
    // The end marker's slot is the last that a record written by the game has, whatever the chain.
    for (const char* text : {"0`0`-4", "0`-2`0`-1`0`-4"})
        EXPECT_TRUE(PhonePrefs::FromOldSave(text).FitsChain(CountParts(text) - 1)) << text;
}

} // namespace
} // namespace heartwick
