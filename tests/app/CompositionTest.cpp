/*
 * Composes the whole game and checks how its requests are wired. The list of unanswered requests
 * belongs to the program, not to a registry, so the tests read it without passing one. Composing
 * must leave that list empty, and must throw by name when a request is left over. The last test
 * then calls commands in a scene that holds none of their screens.
 */
#include "app/Components.h"
#include "content/backend/AdOffers.h"
#include "core/values/Request.h"
#include "engine/scene/Registry.h"
#include "presentation/CastRequests.h"
#include "presentation/navigation/PanelRequests.h"
#include "presentation/navigation/StoreRequests.h"
#include "romance/ProgressRequests.h"
#include "support/Headless.h"

#include <functional>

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
    // Constructing the request is enough to put it on the list, as it is handed to nothing. It
    // stands outside the try block so that it still exists while the game is composed.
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

// A command to a screen finds that screen in the scene; before the main scene is there, as on the title, or once it is
// gone, it does nothing.
TEST(Composition, CommandsToAScreenThatIsNotThereDoNothing)
{
    Headless game;
    // Only ShowSkills needs this node, for its argument.
    Node& stats = game.Build(R"(<Node name="Stats"/>)");
    // Each entry pairs a request's address with a call to it. The pointers share the type
    // RequestSlot, so requests with different parameters fit one array and can still give their
    // names.
    const std::pair<const RequestSlot*, std::function<void()>> commands[] = {
        {&StoreRequests::Redraw, [] { StoreRequests::Redraw(); }},
        {&StoreRequests::TurnTo, [] { StoreRequests::TurnTo(StoreCategories::Bundles, 1); }},
        {&StoreRequests::ScrollToBundle, [] { StoreRequests::ScrollToBundle("Voice", false, "Regular Bundles"); }},
        {&StoreRequests::CheckEventPacks, [] { StoreRequests::CheckEventPacks(); }},
        {&StoreRequests::OpenAtGuideOffer, [] { StoreRequests::OpenAtGuideOffer(); }},
        {&StoreRequests::BuySkipReset, [] { StoreRequests::BuySkipReset(100); }},
        {&StoreRequests::EnableOfferwall, [] { StoreRequests::EnableOfferwall(true); }},
        {&PanelRequests::HideEventTasks, [] { PanelRequests::HideEventTasks(); }},
        {&PanelRequests::OpenEventTasks, [] { PanelRequests::OpenEventTasks(); }},
        {&PanelRequests::ShowSkills, [&stats] { PanelRequests::ShowSkills(stats); }},
        {&PanelRequests::ShowAchievements, [] { PanelRequests::ShowAchievements(); }},
        {&CastRequests::Retranslate, [] { CastRequests::Retranslate(); }},
        {&CastRequests::ShowChosen, [] { CastRequests::ShowChosen(); }},
        {&CastRequests::HideInteractions, [] { CastRequests::HideInteractions(); }},
        {&CastRequests::ReloadPortraits, [] { CastRequests::ReloadPortraits(); }},
        {&ProgressRequests::CountAchievements, [] { ProgressRequests::CountAchievements(); }},
        {&AdOffers::Offered, [] { AdOffers::Offered(AdOffer::PhoneSkip); }},
    };
    // The name tells which command threw, and the loop goes on to the rest.
    for (const auto& [request, ask] : commands)
        EXPECT_NO_THROW(ask()) << request->Name();
}

} // namespace
} // namespace heartwick
