/*
 * Checks link parsing from its results: a link yields a host and a map of query parameters, while
 * text that does not begin with a scheme yields no value.
 */
#include "services/mobile/Deeplink.h"

namespace heartwick
{
namespace
{
TEST(Deeplink, OnlyTheDomainAndThoseBelowItAreWithinIt)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://maker.example", true},
        {"app://Play.MAKER.example:8/x?p=jobs", true},
        {"https://notmaker.example/", false},
        {"https://maker.example.evil.test/", false},
        {"https://maker.example@evil.test/", false},
        {"https://evil.test/?x=.maker.example", false},
        {"https://evil.test#.maker.example", false},
    };
    for (const auto& [url, within] : cases)
        EXPECT_EQ(Deeplink::Parse(url).value().IsWithin("maker.example"), within) << url;
    for (const char* url : {"", "jobs", "://maker.example", "/path?next=https://maker.example"})
        EXPECT_FALSE(Deeplink::Parse(url)) << url;
}

TEST(Deeplink, ParametersAreDecodedAndTheLastOfANameWins)
{
    // %50 decodes to P and is lowered to p, so Store replaces jobs. A value runs on past further
    // equals signs, broken escapes such as %zz stay as written, and the fragment's p=no is
    // ignored.
    const decltype(Deeplink::Query) expected = {{"p", "Store"}, {"flag", {}}, {"a b", "1=%zz%4"}};
    EXPECT_EQ(Deeplink::Parse("app://h/?p=jobs&%50=St%6fre&flag&A%20b=1=%zz%4#p=no").value().Query, expected);
    EXPECT_TRUE(Deeplink::Parse("app://h/?").value().Query.empty());
}
} // namespace
} // namespace heartwick
