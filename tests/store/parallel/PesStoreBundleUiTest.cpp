#include "store/parallel/PesStoreBundleUi.h"
#include "core/hub/HubFixture.h"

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
