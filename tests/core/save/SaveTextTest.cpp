/*
 * Covers the text form of a save and the figures worked out from one. Write turns a map of
 * preferences into lines grouped by section, and Pack compresses them into Base64 behind an lzfc
 * header; Unpack and Parse go the other way. Unpack gives nothing for damaged text, so a cut save
 * is refused instead of half read.
 */
#include "core/save/SaveText.h"

#include "core/Prelude.h"
#include "core/save/SavePreview.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Hobby1 also begins each Hobby12 name, so Hobby12Active fits two sections; the longer one stands
// first.
const std::vector<std::string> Sections{"Skill", "GameState", "Hobby12", "Hobby1"};

TEST(SaveText, WritesSectionsAndLeavesOutZerosAndDeviceOnlyNames)
{
    const PrefMap values{{"GameStateGiftCount", std::int64_t{42}},
                         {"GameStateMoney", 1234.5},
                         {"GameStateSeconds", 12.5f},
                         {"GameStateVer", 2},
                         {"SkillGender", 0},
                         {"SkillHair", 3},
                         {"SkillHat", 0},
                         {"TimeblockTutorialState", 1},
                         {"Tutorial", 9},
                         {"DO-NOT-BACKUPToken", "secret"}};
    // A suffix keeps the kind: i for int, f for float, none for long and double. An int 1 is
    // written as the bare name. SkillHat is left out as a zero, but SkillGender is written even
    // so.
    EXPECT_EQ(SaveText::Write(values, Sections),
              "::GameState\nGiftCount:42\nMoney:1234.5\nSeconds:12.5f\nVer:2i\n"
              "::Skill\nGender:0i\nHair:3i\n::\nTimeblockTutorialState\n::\nTutorial:9i\n");
    EXPECT_EQ(SaveText::Pack(SaveText::Write({{"Zero", 0}}, Sections)), "lzfc");
}

TEST(SaveText, NoValueCanCutTheTextShort)
{
    // A blank line ends the text for Parse, so Note would hide what follows and is left out. Skill
    // is itself a section's name and must still come back.
    const PrefMap values{{"Note", "two\n\nlines"}, {"Skill", 1}, {"Tutorial", 9}};
    EXPECT_EQ(SaveText::Parse(SaveText::Write(values, Sections)), (PrefMap{{"Skill", 1}, {"Tutorial", 9}}));
}

TEST(SaveText, ParsesEachKindOfLine)
{
    // The first colon ends the name, and the first of the two Twice lines wins. TimeL is read as a
    // long, so "soon" is dropped, while the 42 of Long stays text.
    const PrefMap expected{{"Hobby12TimeL", std::int64_t{77}},
                           {"Hobby12Active", 1},
                           {"Url", "http://x:1"},
                           {"Half", 0.5f},
                           {"Word", "elf"},
                           {"Twice", 1},
                           {"Long", "42"},
                           {"Padded", -3}};
    EXPECT_EQ(
        SaveText::Parse("::Hobby12\r\nTimeL:77\rActive\n::Hobby1\nTimeL:soon\n::\nUrl:http://x:1\nHalf:0.5f\nWord:elf\n"
                        "Twice\nTwice:2i\nLong:42\n Padded :-3i\n\nAfterTheEnd"),
        expected);
}

TEST(SaveText, UnpacksWhatItPackedAndThePlainFormInBase64)
{
    std::string plain;
    for (int i = 0; i < 20'000; ++i)
        plain += fmt::format("Näme{}:{}i\n", i, i * 7919);
    EXPECT_EQ(SaveText::Unpack(SaveText::Pack(plain)), plain);
    EXPECT_EQ(SaveText::Unpack(SaveText::Pack("A\n")), "A\n");
    EXPECT_EQ(SaveText::Unpack(ToBase64("A:2i")), "A:2i");
}

TEST(SaveText, RefusesDamagedText)
{
    // The cut between runs unpacks well, but its text lacks the final line break: Money:12 could
    // be the start of Money:1234.5.
    const std::string whole = SaveText::Pack("::GameState\nMoney:1234.5\nTotalIncome:1234.5\nVer:2i\n");
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "lzfc!!!"},
        {"not LZF", "lzfc" + ToBase64("\xe0\xff\xff")},
        {"cut inside a run", whole.substr(0, whole.size() - 4)},
        {"cut between runs", SaveText::Pack("::GameState\nMoney:12")},
        {"a word that happens to be Base64", "whatever"},
        {"unpacks without bound", SaveText::Pack(std::string(20 << 20, 'a') + "\n")},
    };
    for (const auto& [what, text] : cases)
        EXPECT_FALSE(SaveText::Unpack(text)) << what;
}

TEST(SavePreview, WorksOutTheFiguresOfAnImportedSave)
{
    const SavePreview save({{"GameStateMoney", "1.5E+20"},
                            {"GameStateDiamonds", "damaged"},
                            {"AchievementCount", 14},
                            {"PurchasedTime", 2},
                            {"AvailableJobs", 11},
                            {"GameStateHobbies", -1},
                            {"Skill0", 3},
                            {"Skill4", 1},
                            {"Skill7", 0}});
    EXPECT_EQ(save.Money, 1.5e20);
    EXPECT_EQ(save.Diamonds, 0);
    EXPECT_EQ(save.TimeBlocks, 10);
    // 11 is 1011 in binary, so three jobs. Hobbies counts the skills above 0, Skill0 and Skill4,
    // though GameStateHobbies has all its bits set.
    EXPECT_EQ(save.Jobs, 3);
    EXPECT_EQ(save.Hobbies, 2);
}

} // namespace
} // namespace heartwick
