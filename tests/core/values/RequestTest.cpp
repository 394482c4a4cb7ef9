/*
 * Checks that a request passes its call to the answer given last and throws when it has none, and
 * that a shared list names the unanswered requests for as long as they exist.
 */
#include "core/values/Request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(Request, AnUnansweredRequestFailsWithItsName)
{
    const Request<int(int)> request{"Planted::Twice"};
    // Caught by hand because the message itself is examined, which EXPECT_THROW would not allow.
    try
    {
        request(3);
        FAIL() << "an unanswered request answered";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_THAT(error.what(), HasSubstr("Planted::Twice"));
    }
}

TEST(Request, IsAskedThroughItsAnswerWhichALaterOneReplaces)
{
    Request<int(int)> request{"Planted::Twice"};
    request.Answer([](int value) { return value * 2; });
    EXPECT_EQ(request(3), 6);
    request.Answer([](int value) { return value * 3; });
    EXPECT_EQ(request(3), 9);
}

TEST(Request, TheBookNamesWhatNobodyAnswersWhileItLives)
{
    {
        // Both requests end with this inner scope, so the last check sees the list after the
        // unanswered one has gone.
        Request<void()> answered{"Planted::Answered"};
        answered.Answer([] {});
        const Request<void()> unanswered{"Planted::Unanswered"};
        EXPECT_THAT(Requests::Unanswered(), Contains("Planted::Unanswered"));
        EXPECT_THAT(Requests::Unanswered(), Not(Contains("Planted::Answered")));
        EXPECT_THROW(Requests::CheckAnswered(), std::logic_error);
    }
    EXPECT_THAT(Requests::Unanswered(), Not(Contains("Planted::Unanswered")));
}

} // namespace
} // namespace heartwick
