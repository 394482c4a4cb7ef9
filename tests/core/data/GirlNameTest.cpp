/*
 * Checks how the ids of the tables, which count from 1, become GirlName values, which count from
 * 0, and how new names join the roster. The enrolments and look-ups of the second test work on one
 * shared roster, so each row depends on those before it.
 */
#include "core/data/GirlName.h"
#include "core/hub/Utilities.h"

#include <gtest/gtest.h>

#include <limits>

namespace heartwick
{
namespace
{

// Any number may stand in a damaged cell.
TEST(GirlName, AnIdNamesTheCharacterBeforeItOrUnknownOutsideTheCast)
{
    constexpr int Lowest = std::numeric_limits<int>::min();
    constexpr int Highest = std::numeric_limits<int>::max();
    // An id stands for the value one below it, up to LastCharacterId. Lowest can't be lowered by
    // one without overflowing an int, so the range has to be checked before the subtraction.
    const std::pair<int, GirlName> ids[] = {
        {1, GirlName::Dado},
        {3, GirlName::Zodav},
        {28, GirlName::Virevidozure},
        {LastCharacterId, static_cast<GirlName>(998)},
        {LastCharacterId + 1, GirlName::Unknown},
        {Highest, GirlName::Unknown},
        {0, GirlName::Unknown},
        {-1, GirlName::Unknown},
        {Lowest + 1, GirlName::Unknown},
        {Lowest, GirlName::Unknown},
    };
    for (const auto& [id, expected] : ids)
        EXPECT_EQ(GirlNameOfId(id), expected) << id;
}

TEST(GirlName, TheTablesEnrolEachNameAndEachIdOnce)
{
    const GirlName sorrel = GirlNameOfId(40);
    // The order matters. Ash is refused at 40, where Sorrel is, and that refusal leaves the name
    // free to be enrolled at 4.
    const std::tuple<std::string_view, int, GirlName> enrolments[] = {
        {"Sorrel", 40, sorrel},
        {"Sorrel", 40, sorrel},            // the tables read again
        {"SORREL", 41, GirlName::Unknown}, // a name taken in another case
        {"Sorrel", 42, GirlName::Unknown},
        {"Ash", 40, GirlName::Unknown}, // a place taken
        {"dado", 50, GirlName::Unknown},
        {"Zodav", 3, GirlName::Unknown},
        {"Ash", 4, GirlNameOfId(4)},
        {"Oak", LastCharacterId + 1, GirlName::Unknown},
        {"Oak", 0, GirlName::Unknown},
        {"Oak", std::numeric_limits<int>::min(), GirlName::Unknown},
    };
    for (const auto& [name, id, expected] : enrolments)
        EXPECT_EQ(EnrolCharacter(name, id), expected) << name << " " << id;

    // The highest place taken, not a count of names. The refused ids 41, 42 and 50 have not
    // stretched it.
    EXPECT_EQ(RosterSize(), 40);
    const std::pair<std::string_view, GirlName> lookups[] = {
        {"sOrReL", sorrel},         {"ash", GirlNameOfId(4)},       {"DADO", GirlName::Dado},
        {"Oak", GirlName::Unknown}, {"Unknown", GirlName::Unknown}, {"", GirlName::Unknown},
    };
    for (const auto& [name, expected] : lookups)
        EXPECT_EQ(Utilities::GetGirlFromString(name), expected) << name;
    // The spelling of the first enrolment stays, whatever case later rows or look-ups use.
    EXPECT_EQ(EnumName(sorrel), "Sorrel");
}

} // namespace
} // namespace heartwick
