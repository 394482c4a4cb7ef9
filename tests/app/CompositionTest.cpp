#include "app/Components.h"
#include "core/values/Request.h"
#include "engine/scene/Registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using testing::HasSubstr;
using testing::IsEmpty;

// Every request that a lower part of the game makes of a higher one has its answer once the game is composed.
TEST(Composition, AnswersEveryRequest)
{
    engine::Registry registry;
    EXPECT_NO_THROW(RegisterGame(registry));
    EXPECT_THAT(Requests::Unanswered(), IsEmpty());
}

TEST(Composition, FailsNamingARequestThatNobodyAnswers)
{
    const Request<int()> planted{"Planted::Unanswered"};
    engine::Registry registry;
    try
    {
        RegisterGame(registry);
        FAIL() << "the game was composed with a request unanswered";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_THAT(error.what(), HasSubstr("Planted::Unanswered"));
    }
}

} // namespace
} // namespace heartwick
