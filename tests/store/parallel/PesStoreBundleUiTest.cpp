#include "store/parallel/PesStoreBundleUi.h"
#include "core/hub/HubFixture.h"
#include "engine/input/InputRouter.h"

namespace heartwick
{
namespace
{

constexpr const char* Listing =
    "Store Revamp/Content/Bundles Content/Value Bundles Scroll View/Content/PES Storebundle";

using PesStoreBundleListing = HubFixture;

// The other store platforms' way to buy the event opens their own page; here there is none, so nothing is bought and
// the listing is left as it was.
TEST_F(PesStoreBundleListing, TheOtherPlatformsPurchaseStartsNothingHere)
{
    game.Play("include after-tutorial.inc\ninclude parallel/manor-listing.inc");
    const std::string purchase = std::string(Listing) + "/Purchase Button";
    game.Play("expect enabled \"" + purchase + "\"");
    Hub().At<PesStoreBundleUi>(Listing).InitiatePurchaseSteam();
    game.Wait(1);
    game.Play("expect hidden \"Popups/Payment Dialog\"\nexpect enabled \"" + purchase + "\"");

    game.Play("tap \"" + purchase + "\"\nexpect shown \"Popups/Payment Dialog\"");
}

// The question before a start shows its two answers side by side inside the dialog, apart from each other, also
// while the pointer over either one grows it.
TEST_F(PesStoreBundleListing, TheStartQuestionsAnswersStandApart)
{
    game.Play("include parallel/start-question.inc\nwait 1.5");
    const Node& dialog = *game.Find("Popups/PES Start Confirmation/Background");
    const Node& later = dialog.At("Bottom/Later Button");
    const Node& start = dialog.At("Bottom/Accept Button");
    for (const auto& [hovered, other] : {std::pair{&later, &start}, {&start, &later}})
    {
        InputRouter::Instance().MovePointer(hovered->WorldRect().Center());
        game.Wait(0.5);
        EXPECT_GT(hovered->WorldRect().Size().x, other->WorldRect().Size().x) << hovered->Name() << " grows";
        EXPECT_FALSE(later.WorldRect().Overlaps(start.WorldRect())) << hovered->Name();
        for (const Node* answer : {&later, &start})
            EXPECT_EQ(dialog.WorldRect().Intersection(answer->WorldRect()), answer->WorldRect()) << answer->Name();
        InputRouter::Instance().Leave();
    }
    EXPECT_LT(later.WorldRect().Max.x, start.WorldRect().Min.x);
}

// The info button sits in the listing's corner, clear of the words beside and below it.
TEST_F(PesStoreBundleListing, ItsInfoButtonCoversNoneOfItsWords)
{
    game.Play("include after-tutorial.inc\ninclude parallel/manor-listing.inc");
    const Rect info = game.Find(std::string(Listing) + "/Info")->WorldRect();
    for (const char* words : {"/Header", "/Description"})
        EXPECT_FALSE(info.Overlaps(game.Find(std::string(Listing) + words)->WorldRect())) << words;
}

} // namespace
} // namespace heartwick
