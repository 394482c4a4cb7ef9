/*
 * Checks two rules of the polls: which question a contact's number leads to, and how answers and
 * their vote counts become the ranked standings text.
 */
#include "progression/polls/PollRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(PollRules, MapsEachContactToItsQuestion)
{
    // Contacts 3 and 4 share question 2, and 6, 7 and 8 share question 4; contact 0 has none and
    // gives -1.
    const std::pair<short, int> cases[] = {{1, 0}, {2, 1}, {3, 2},  {4, 2},  {6, 4},   {7, 4},
                                           {8, 4}, {9, 5}, {10, 6}, {11, 6}, {20, 15}, {0, -1}};
    for (const auto& [contact, question] : cases)
    {
        SCOPED_TRACE(contact);
        EXPECT_EQ(PollRules::MapGirlToQuestionId(contact), question);
    }
}

TEST(PollRules, RanksTheAnswersByTheirVotes)
{
    EXPECT_EQ(PollRules::StandingsText({"Vudevo", "Boss", "Felix", "Rizev"}, {10, 30, 20, 5}),
              "1st: Boss\n2nd: Felix\n3rd: Vudevo\nRizev\n");
    // Equal counts keep the answers' order; an answer without a count has none.
    EXPECT_EQ(PollRules::StandingsText({"A", "B", "C"}, {4, 4}), "1st: A\n2nd: B\n3rd: C\n");
    EXPECT_EQ(PollRules::StandingsText({}, {}), "");
}

} // namespace
} // namespace heartwick
