/*
 * Runs NestsDeeperThan over a table of texts and limits, where a depth equal to the limit is still
 * allowed.
 */
#include "server/JsonDepth.h"

namespace
{
TEST(JsonDepthTest, CountsBracketsOutsideStrings)
{
    struct Case
    {
        std::string_view Text;
        int Limit;
        bool Deeper;
    };
    // Siblings don't add up: `[[], [], []]` is 2 deep. An escaped quote keeps a string open, while
    // an escaped backslash does not, and unclosed brackets count too.
    for (const auto& [text, limit, deeper] : {
             Case{"", 0, false},
             {"5", 0, false},
             {"[]", 0, true},
             {"[{}]", 2, false},
             {"[{}]", 1, true},
             {"[[], [], []]", 2, false},
             {R"(["[[[[", "\"[[["])", 1, false},
             {R"(["\\", [[]]])", 2, true},
             {"[[[", 2, true},
         })
        EXPECT_EQ(server::NestsDeeperThan(text, limit), deeper) << text << " at " << limit;
}
} // namespace
