/*
 * Checks the names shown for characters, love levels and task rewards. Character names come from a
 * table that is asked for when a name is needed and kept once it has been filled; the name of a
 * love level depends on whether an event is running, and that of a reward on its kind and amount.
 */
#include "core/format/DisplayNames.h"

#include "core/data/GirlName.h"
#include "core/data/LoveLevel.h"
#include "core/data/TaskData.h"
#include "core/data/Universe.h"
#include "core/save/SaveRequests.h"
#include "support/ShippedRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using Utilities::ToFriendlyString;

TEST(DisplayNames, CharactersKeepTheNamesOfTheFirstUniverseLoaded)
{
    std::vector<std::pair<int, std::string>> table;
    // The lambda reads the local table at the time of the request, so later assignments reach it.
    // An empty answer is not kept; otherwise Dado would stay Unknown after the table is filled.
    SaveRequests::CharacterNames.Answer([&table] { return table; });
    EXPECT_EQ(ToFriendlyString(GirlName::Dado), "Unknown");

    // A rejected block has id 0, and a damaged one any id at all: neither names Unknown.
    table = {{0, ""}, {-2, "Minus"}, {LastCharacterId + 1, "Beyond"}, {1, "Dado"}, {13, "Ruvo"}};
    EXPECT_EQ(ToFriendlyString(GirlName::Dado), "Dado");
    EXPECT_EQ(ToFriendlyString(GirlName::Ruvo), "Ruvo");
    EXPECT_EQ(ToFriendlyString(GirlName::Unknown), "Unknown");

    table = {{1, "The Baker"}};
    // The first filled table wins: id 1 keeps its name although the table now holds another, and a
    // character without an entry is still Unknown.
    EXPECT_EQ(ToFriendlyString(GirlName::Dado), "Dado");
    EXPECT_EQ(ToFriendlyString(GirlName::Unknown), "Unknown");
    EXPECT_EQ(ToFriendlyString(GirlName::Revuv), "Unknown");
}

TEST(DisplayNames, TheLastNamedLoveLevelIsTheTopOnlyInAnEvent)
{
    EXPECT_EQ(ToFriendlyString(LoveLevel::Friendzoned), "Friendzone");
    // In the main game the levels go on past Lover, so this one is written as the first step
    // beyond it. The event flag below turns the same value into the top level.
    EXPECT_EQ(ToFriendlyString(LoveLevel::MaxLover), "Lover+ 1");
    EXPECT_EQ(ToFriendlyString(42), "42");
    ReadShippedRules();
    Universe::PES = true;
    EXPECT_EQ(ToFriendlyString(LoveLevel::MaxLover), "Max Lover");
}

TEST(DisplayNames, RewardsAreNamedByKindAndNumber)
{
    // The amount picks singular or plural but is not part of the label, so whoever shows it must
    // write the number separately. A kind outside the known ones falls back to Unknown.
    const struct
    {
        TaskRewardType Type;
        int Amount;
        const char* Label;
    } cases[] = {
        {TaskRewardType::TimeBlock, 1, "Time Block"}, {TaskRewardType::TimeBlock, 3, "Time Blocks"},
        {TaskRewardType::Diamond, 1, "Diamond"},      {TaskRewardType::Diamond, 2, "Diamonds"},
        {TaskRewardType::Job, 4, "Hour\nJob Skip"},   {TaskRewardType{99}, 1, "Unknown"},
    };
    for (const auto& [type, amount, label] : cases)
    {
        TaskData task;
        task.RewardType = type;
        task.RewardAmount = amount;
        EXPECT_EQ(Utilities::ToDescriptiveString(task), label);
    }
}

} // namespace
} // namespace heartwick
