/*
 * Plays the store page in a headless game, tapping offers or calling the store directly, then
 * checks diamonds, owned items, labels and which nodes show. The fixture starts each test on the
 * open store with 5000 diamonds, so many expected balances are written as a sum from 5000. The
 * catalogue, the bundle names, the sale and the event flag are static data shared with the game. A
 * test that changes them has to call UpdateUI, or a helper that does, before it looks at the page.
 */
#include "content/integration/StoreLists.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "engine/ui/ScrollView.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/StoreRequests.h"
#include "progression/events/TaskManager.h"
#include "romance/models/BoyModel.h"
#include "store/Store2.h"
#include "store/StoreUI.h"
#include "store/offers/LocalizedPrice.h"
#include "store/page/StorePath.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// Node paths below the hub. The confirmation popup is shared by the diamond offers, so Buy can pay
// for whichever one was tapped last.
const std::string payButton = "Popups/Confirm Purchase/Dialog/Pay Button";
const std::string special = "Store Revamp/Content/Special Content/";
const std::string packs = "Store Revamp/" + std::string(StorePath::DiamondsTab) + "/";
const std::string firstPack = packs + "Row 1/First Panel 1/Small Diamond Purchase 1";
const std::string secondPack = packs + "Row 1/First Panel 1/Small Diamond Purchase 2";
const std::string flings = "Store Revamp/Content/Bundles Content/Phone Flings Scroll View";

// Opens the store in a running game before each test and offers shortcuts for buying, changing
// tabs and starting a sale.
class StorePage : public testing::Test
{
protected:
    StorePage()
    {
        // The diamonds are set before the store opens, and 5000 covers the dearest run of
        // purchases here, the ten offers that add up to 395.
        game.Play("set GameStateDiamonds int 5000\ninclude after-tutorial.inc\nwait 1\ntap \"Bottom UI/StoreBTN\"");
    }

    // Hub and Store look up the current instance on each call, so they can still be used after a
    // Prestige. A reference kept from before it has no such promise.
    static GameState& Hub() { return *GameState::currentState; }
    static Store2& Store() { return *Store2::Current(); }
    static std::string TextAt(const std::string& path) { return Hub().At<Label>(path).Text(); }
    // Asks the page directly instead of tapping a tab, which also lets a test name a tab that does
    // not exist.
    static void Open(StoreCategories category, int tab) { Store().At<StoreUI>(".").SetCategoryAndTab(category, tab); }

    // The shipped title data does not sell them.
    static void OfferPhoneCharacters()
    {
        // Names in this text are each closed by a dot, so a name can be added at the end or cut
        // out again together with its dot. The page follows only after UpdateUI, and the flings
        // are tab 0 of the bundles.
        VantrelIntegration::StoreBundleData += "Rur.Vudevo.Seth.Vezuz.Rizev.Ace.";
        Store().UpdateUI();
        Open(StoreCategories::Bundles, 0);
    }

    // Clears away what buying a character or an outfit leaves open, so that the next tap reaches
    // the store again.
    void CloseThanks()
    {
        game.Play(R"(wait 1
                     dismiss "Popups/Download Content Popup/Dialog/Bottom/Later Button"
                     tap "Popups/Intro Tutorial/Speech Box/Next Button")");
    }

    // Returns what it cost.
    int Buy(const std::string& path)
    {
        // The balance is read again only after the second attempt to pay, so a double charge would
        // also show up in the returned cost.
        const int before = PlayerResources::Diamonds();
        game.Tap(path);
        game.Tap(payButton);
        // TryTap gives a true value when the tap did not go through, so this passes if the pay
        // button can no longer be tapped.
        EXPECT_TRUE(game.TryTap(Hub().At(payButton))) << "It could be paid for twice";
        return before - PlayerResources::Diamonds();
    }

    // Starts a sale that ends the given number of hours from now. The end and the promotion's name
    // must both be set before CheckForSale reads them, and the wait lets the page and the
    // countdowns catch up.
    void AnnounceSale(double hours)
    {
        GameState::EndOfSale = Clock::UtcNow().AddHours(hours);
        VantrelIntegration::Promotion = GameState::SaleString;
        StoreRequests::CheckForSale();
        game.Wait(1.5);
    }

    Driver game;
};

// Buys ten offers one after another in the same game. The effects add up, so the rows depend on
// their order: the second time slot is expected at 1 + 5 blocks, and the second speed boost at
// 0b011 because the first bit is already set.
TEST_F(StorePage, EachOfferCostsAndGivesWhatItSays)
{
    // This pending bonus is what the skip reset applies to reach the multiplier of 1.5 below.
    Hub().PendingPrestige.Set(0.5f);
    const auto blocks = [] { return FreeTime::PurchasedTime(); };
    const auto boosts = [] { return Hub().PurchasedSpeedBoosts; };
    // Some time passes between the purchase and the check, so slightly less than 48 hours remain,
    // and rounding brings that back to 48.
    const auto hoursUntil = [](DateTime GameState::*end) {
        return [end] { return std::round((Hub().*end - Clock::UtcNow()).TotalHours()); };
    };
    // One row for each offer: where it is, what it costs and what it must have changed.
    const struct
    {
        int Tab;
        std::string Path;
        int Price;
        // A function rather than a value, because it has to be read after the purchase.
        std::function<double()> Effect;
        // The running total after this row, not what this offer adds on its own.
        double Expected;
    } offers[] = {
        {0, "Time Blocks/Top Container/Time Slot Purchase 1", 15, blocks, 1},
        {0, "Time Blocks/Top Container/Time Slot Purchase 2", 50, blocks, 1 + 5},
        {0, "Time Blocks/Time Slot Purchase 3", 80, blocks, 1 + 5 + 10},
        {1, "Skip Reset/Parent/Layout/Button", 30, [] { return PlayerPrefs::GetFloat("TimeMultiplier"); }, 1.5},
        {2, "Speed Boosts/Speed Boosts/Layout/Selection/[0]", 25, boosts, 0b001},
        {2, "Speed Boosts/Speed Boosts/Layout/Selection/[1]", 50, boosts, 0b011},
        {2, "Speed Boosts/Speed Boosts/Layout/Selection/[2]", 100, boosts, 0b111},
        {2, "Speed Boosts/Consumable Boosts/Layout/Selection/[0]", 10, hoursUntil(&GameState::Boost2EndTime), 48},
        {2, "Speed Boosts/Consumable Boosts/Layout/Selection/[1]", 15, hoursUntil(&GameState::Boost4EndTime), 48},
        {2, "Speed Boosts/Consumable Boosts/Layout/Selection/[2]", 20, hoursUntil(&GameState::Boost8EndTime), 48},
    };
    for (const auto& [tab, path, price, effect, expected] : offers)
    {
        Open(StoreCategories::Special, tab);
        EXPECT_EQ(Buy(special + path), price) << path;
        EXPECT_EQ(effect(), expected) << path;
    }
    // A skip reset applies the pending bonus without using it up.
    EXPECT_EQ(Hub().PendingPrestige.Value(), 0.5f);
    // Each of the ten offers leaves its own bit: 0 to 6 and 11 to 13.
    EXPECT_EQ(GameState::Purchases, 0b11'1000'0111'1111);
}

// Each skip must reach the game as one single update of its full length: 4 hours as 14400 seconds,
// 24 as 86400 and 168 as 604800.
TEST_F(StorePage, TimeSkipsRunTheirHoursOfProgress)
{
    // Listens to the game's updates and remembers the longest step it was given.
    struct Stopwatch : IUpdateable
    {
        UpdateType PerformUpdate(float dt) override
        {
            // The maximum is never reset, so ordinary short frames cannot hide a skip, but the
            // skips must be bought from the shortest to the longest.
            Longest = std::max(Longest, dt);
            return {};
        }
        void SaveCurrentTime() override {}
        float Longest = 0;
    } stopwatch;
    GameState::RegisterUpdate(&stopwatch);

    Open(StoreCategories::Special, 3);
    // Ascending hours, as the stopwatch needs. The position in this list is also the index of the
    // button.
    const std::pair<int, float> priceAndHours[] = {{10, 4}, {25, 24}, {75, 168}};
    for (int size = 0; const auto& [price, hours] : priceAndHours)
    {
        EXPECT_EQ(Buy(fmt::format("{}Time Skips/Parent/Layout/Selection/[{}]", special, size++)), price);
        EXPECT_EQ(stopwatch.Longest, hours * 3600);
        // The skip opens this popup over the store, and it has to go before the next offer is
        // tapped.
        Hub().At("Popups/Offline Progress").SetActive(false);
    }
}

// 13999 plus the pending 10 would be 14009, so the multiplier must stop at 14000. At the cap the
// button turns itself off, since another skip would give nothing.
TEST_F(StorePage, ASkipResetStopsAtTheCap)
{
    Hub().TimeMultiplier.Set(13999);
    Hub().PendingPrestige.Set(10);
    // Confirms the purchase directly, without the page's button and the popup.
    Store().OnConfirmDiamond(PurchaseType::SkipReset, 0);
    EXPECT_EQ(Hub().TimeMultiplier.Value(), 14000);
    EXPECT_FALSE(Hub().At<Button>(special + "Skip Reset/Parent/Layout/Button").Interactable());
}

// His two events have neighbouring numbers, the lowest one and the one after it. With only the
// first won he is still for sale, and buying him completes the second, which ends the sale.
TEST_F(StorePage, AnEventCharacterIsSoldUntilBothHisEventsAreWon)
{
    BoyModel& vezuz = Universe::Boys()[BoyIdOf(GirlName::Vezuz)];
    // The phone number and the event bit are set before OfferPhoneCharacters, because that call
    // refreshes the page from them.
    vezuz.PhoneId = 0;
    TaskManager::SetCompletedEventBit(vezuz.LowestEquivalentNewGirlEvent);
    OfferPhoneCharacters();

    const std::string button = flings + "/Content/Vezuz Bundle/Button";
    EXPECT_EQ(Buy(button), 150);
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(vezuz.LowestEquivalentNewGirlEvent + 1));
    EXPECT_NE(PlayerPrefs::GetString("GirlVezuzLifeOutfits"), "");
    game.Wait(6);
    EXPECT_FALSE(Hub().At<Button>(button).Interactable());
}

// An event's character without a phone number is sold among the limited offers, whose note shows while none is.
TEST_F(StorePage, TheLimitedOffersSayWhenTheyHaveNoOneToSell)
{
    // The limited offers are tab 3 of the bundles, and the note and the listing are expected to
    // take turns: one shows while the other is hidden.
    const std::string bundles = "Store Revamp/" + std::string(StorePath::BundlesTab) + "/";
    const std::string nothingOnOffer = bundles + std::string(StorePath::LTENothingOnOffer);
    const std::string listing = bundles + std::string(StorePath::LTEPair) + "/Vezuz Bundle";
    Open(StoreCategories::Bundles, 3);
    EXPECT_TRUE(game.IsShown(nothingOnOffer));

    Universe::Boys()[BoyIdOf(GirlName::Vezuz)].PhoneId = 0;
    // Puts a copy of his bundle among the limited offers under the same node name, which is the
    // one that `listing` looks for.
    Hub().At(flings + "/Content/Vezuz Bundle").Clone(Hub().At(bundles + std::string(StorePath::LTEPair)));
    OfferPhoneCharacters();
    // OfferPhoneCharacters leaves the page on tab 0, so the limited offers have to be opened
    // again.
    Open(StoreCategories::Bundles, 3);
    EXPECT_FALSE(game.IsShown(nothingOnOffer));
    EXPECT_EQ(Buy(listing + "/Button"), 150);

    // Cutting out his name together with its dot leaves the other names readable.
    VantrelIntegration::StoreBundleData = ReplaceAll(VantrelIntegration::StoreBundleData, "Vezuz.", "");
    Store().UpdateUI();
    EXPECT_FALSE(game.IsShown(listing));
    EXPECT_TRUE(game.IsShown(nothingOnOffer));
}

// The phone brings the boys of the flings tab, so the shipped data offers them; without them the tab hides.
TEST_F(StorePage, SellsThePhonesBoysAndShowsNoEmptyTab)
{
    const std::string flingsTab = "Store Revamp/Top/Parent/Tabs/Parent/Tab 0";
    const std::string regularBundles = "Store Revamp/Content/Bundles Content/Regular Bundles Scroll View";
    Open(StoreCategories::Bundles, 0);
    EXPECT_TRUE(game.IsShown(flingsTab));
    EXPECT_EQ(TextAt(flings + "/Content/Rur Bundle/Button/Price"), "<sprite index=4>150");

    // The six names are removed as one run, so this has an effect only while the data lists them
    // next to each other in this order.
    VantrelIntegration::StoreBundleData =
        ReplaceAll(VantrelIntegration::StoreBundleData, "Rur.Vudevo.Seth.Vezuz.Rizev.Ace.", "");
    Store().UpdateUI();
    // Asks for tab 0 again although its button is gone, and the page must show the regular bundles
    // instead of an empty list.
    Open(StoreCategories::Bundles, 0);
    EXPECT_FALSE(game.IsShown(flingsTab));
    EXPECT_FALSE(game.IsShown(flings));
    EXPECT_TRUE(game.IsShown(regularBundles));
}

// Buys two characters and an outfit, resets the game and looks for their owned marks. Ace is never
// bought, so his missing mark shows that the marks are not simply put on everybody.
TEST_F(StorePage, CharactersAndOutfitsAreStillOwnedAfterAReset)
{
    const std::string butlers =
        "Store Revamp/Content/Bundles Content/" + StorePath::OutfitBundle(PurchaseType::ButlerBundle);
    OfferPhoneCharacters();
    for (const char* name : {"Rur", "Vezuz"})
    {
        Buy(fmt::format("{}/Content/{} Bundle/Button", flings, name));
        CloseThanks();
    }
    Open(StoreCategories::Bundles, 2);
    Buy(butlers + "/Button");
    // The last popup is closed too, so that nothing is left open when the reset begins.
    CloseThanks();

    Hub().Prestige();
    game.Play("wait 1\nready\nwait 2");
    // After the reset the store has to be switched on and its characters offered again, or there
    // would be no bundles to look at.
    Store().GetNode().SetActive(true);
    OfferPhoneCharacters();
    EXPECT_TRUE(game.IsShown(flings + "/Content/Rur Bundle/Owned"));
    EXPECT_TRUE(game.IsShown(flings + "/Content/Vezuz Bundle/Owned"));
    EXPECT_FALSE(game.IsShown(flings + "/Content/Ace Bundle/Owned"));
    // Looks only at the mark's own switch, because the page is on tab 0 and the outfits of tab 2
    // are not on screen.
    EXPECT_TRUE(Hub().At(butlers + "/Owned").ActiveSelf());
}

// Two presses of the buy button and a reset follow each other without a frame between them, so the
// payment finishes after the reset. The pack of 55 must arrive exactly once: 5055 diamonds,
// neither 5000 nor 5110.
TEST_F(StorePage, APaidPackArrivesOnceEvenIfAResetOvertakesTheBackEnd)
{
    // With a bonus, so that the reset earns no achievement and its diamonds.
    Hub().PendingPrestige.Set(0.5f);
    game.Tap(secondPack);
    // The button is kept and pressed through its event, so the second press does not depend on the
    // dialog still being open for a tap.
    Button& buy = Hub().At<Button>("Popups/Payment Dialog/Dialog/Buy Button");
    buy.OnClick.Invoke();
    buy.OnClick.Invoke();
    Hub().Prestige();
    game.Play("wait 1\nready\nwait 2");
    EXPECT_EQ(PlayerResources::Diamonds(), 5000 + 55);
}

// The server is made to fail before the purchase. The character must still be owned and his price
// stay paid, which leaves 4850 diamonds.
TEST_F(StorePage, ACharacterIsKeptWhenTheBackEndFailsToRecordHim)
{
    OfferPhoneCharacters();
    // The error that the failed request logs is expected here, so it is allowed beforehand.
    game.Play("allow \"Error while sending\"\nbackend down");
    Buy(flings + "/Content/Rur Bundle/Button");
    game.Wait(2);
    EXPECT_TRUE(VantrelIntegration::HasItem(ServerItem::Rur));
    EXPECT_EQ(PlayerResources::Diamonds(), 5000 - 150);
}

// The first call brings Vezuz to within half a unit of a point 12 units from the list's centre.
// The second goes back to Rur and must end on a fixed offset, whatever the first one left behind.
TEST_F(StorePage, ScrollsANamedBundleIntoView)
{
    OfferPhoneCharacters();
    const Node& list = Hub().At(flings);
    Store().ScrollToBundle("Vezuz", false, "Phone Flings");
    EXPECT_NEAR(list.At("Content/Vezuz Bundle").WorldRect().Center().y, list.WorldRect().Center().y + 12, 0.5);
    Store().ScrollToBundle("Rur", false, "Phone Flings");
    EXPECT_EQ(list.Get<ScrollView>()->Offset(), 10);
}

// Tabs outside the category must leave the current one alone: -1 lies below the first, 4 is the
// first number past the end and 7 lies well beyond it. The second half checks which pages and
// items are reported to the server.
TEST_F(StorePage, IgnoresATabThatTheCategoryLacksAndReportsOnlyThePageThatShows)
{
    Open(StoreCategories::Bundles, 1);
    for (const int tab : {-1, 4, 7})
        Open(StoreCategories::Bundles, tab);
    EXPECT_EQ(Store().At<StoreUI>(".").CurrentTabIndex(), 1);

    Open(StoreCategories::Special, 0);
    // A page has to be on screen for a frame to count as seen. Bundles tab 1 was opened above
    // without a frame before the next page, so it must not be reported.
    game.Frame();
    Store().UpdateUI();
    game.Tap(special + "Time Blocks/Time Slot Purchase 3");
    // The patterns expect the page with its three items in order, and then the tapped item with
    // its position counted from 0, so the third one has position 2.
    game.Play(R"(wait 120 5
                 expect request Special0[^}]*TimeblockSmall,TimeblockMedium,TimeblockLarge
                 expect request item_id\W+TimeblockLarge\W+item_page_position\W+2\W)");
    // Play throws when an expectation is not met, so the throw is the proof that no such request
    // was sent.
    EXPECT_ANY_THROW(game.Play("expect request Bundles1"));
}

// During a sale the pack of 20 gives 25, which is the promised 25% bonus, while the bundle gets
// 25% off its price. When the hour is over the pack must go back to 20.
TEST_F(StorePage, ASaleShowsItsPacksUntilItsCountdownEnds)
{
    AnnounceSale(1);
    EXPECT_TRUE(game.IsShown("Top UI/Sale"));
    EXPECT_TRUE(game.IsShown("Store Revamp/Content/Currency Content/Sale/Countdown"));
    // The sale lasts one hour and AnnounceSale has already waited a moment, so the countdown
    // stands just below 60 minutes.
    EXPECT_TRUE(TextAt("Bottom UI/StoreBTN/Sale Countdown/Text").starts_with("59m "));
    EXPECT_EQ(TextAt(firstPack + "/Promo/Promo Price"), "25");
    EXPECT_EQ(TextAt(firstPack + "/Discount/Text"), "25% Bonus");
    EXPECT_EQ(Hub().At(StorePath::StarterPack).At<Label>("../Time Lord Bundle/Button/Discount/Text").Text(), "25% Off");

    // An hour away takes the clock past the end of the sale, and the short wait lets the page
    // notice it.
    game.Play("away 3600\nwait 3");
    EXPECT_FALSE(game.IsShown("Top UI/Sale"));
    EXPECT_FALSE(game.IsShown("Bottom UI/StoreBTN/Sale Countdown"));
    EXPECT_FALSE(game.IsShown(firstPack + "/Promo"));
    EXPECT_EQ(TextAt(firstPack + "/Title"), "20");
}

// UpdateUI is not called here, so the open page has to notice the new language by itself.
TEST_F(StorePage, FollowsAChangeOfLanguageWhileItShows)
{
    Translations::InitLanguage(Language::German);
    game.Wait(1);
    EXPECT_EQ(TextAt("Store Revamp/Top/Parent/Tabs/Parent/Tab 0/Text"), "Diamanten");
}

// The catalogue has two packs, and only the first has a counterpart in the sale. The second must
// keep its plain price, and places without an item must be hidden instead of showing old content.
TEST_F(StorePage, CopesWithAShortCatalogue)
{
    // Prices are whole cents: 99 is shown as $0.99 and 499 as $4.99.
    Store2::DefaultDiamondItems = {VantrelItem("a.diamond100", 99), VantrelItem("a.diamond550", 499)};
    Store2::SaleDiamondItems = {VantrelItem("sale.diamond100", 49)};
    AnnounceSale(1);
    EXPECT_EQ(TextAt(firstPack + "/Price Discount/Sale Price"), "$0.99");
    EXPECT_EQ(TextAt(secondPack + "/Button/Price"), "$4.99");
    EXPECT_FALSE(game.IsShown(packs + "Row 1/Large Diamond Purchase 1"));

    // The list is still there but empty, and that must show the same note as a store without a
    // connection.
    Store2::DefaultDiamondItems->clear();
    Store().UpdateUI();
    EXPECT_TRUE(game.IsShown("Store Revamp/" + std::string(StorePath::NoConnectionDiamonds)));
}

// Money is never taken for nothing: a pack of no diamonds is left out of the store, and any other product that grants
// nothing is refused before the payment. Both are named in the log.
TEST_F(StorePage, AProductThatGrantsNothingIsNotSoldForMoney)
{
    const std::string shop = "ca.quillmere.heartwick.android.";
    // Has to exist before the catalogue is read, because `logged` searches only the lines
    // collected here.
    const ErrorLog log(true);
    const auto logged = [&](const std::string& line) {
        return std::ranges::any_of(log.Lines, [&](const std::string& each) { return Contains(each, line); });
    };
    StoreLists lists;
    // One proper pack, one whose amount is not a number and one whose amount is 0. Only the first
    // may stay.
    lists.Diamonds = {VantrelItem(shop + "diamond20", 199), VantrelItem(shop + "diamondzz", 499),
                      VantrelItem(shop + "diamond0", 99)};
    lists.Bundles = *Store2::DefaultBundleItems;
    VantrelIntegration::OnCatalogRead.Invoke(lists);
    // An assertion, because the next lines look inside the list.
    ASSERT_TRUE(Store2::DefaultDiamondItems);
    EXPECT_EQ(Store2::DefaultDiamondItems->size(), 1U);
    EXPECT_EQ(Store2::DefaultDiamondItems->at(0).Id, shop + "diamond20");
    for (const char* key : {"diamondzz", "diamond0"})
        EXPECT_TRUE(logged("Left the product " + shop + key + " out of the store: it grants nothing.")) << key;

    // Asks for each product directly, so the refusal must hold even for one that the page does not
    // list.
    const struct
    {
        const char* Key;
        bool Sold;
    } cases[] = {
        {"diamondzz", false}, {"hybridzzbundle", false}, {"nobody", false},
        {"refunda", false},   {"diamond20", true},       {"hybridbundle", true},
    };
    for (const auto& [key, sold] : cases)
    {
        SCOPED_TRACE(key);
        // Both popups are closed before each case, or one left open by the previous product would
        // be taken for this one's answer.
        Hub().At("Popups/Payment Dialog").SetActive(false);
        Hub().At("Popups/Purchase Error Popup").SetActive(false);
        Store().PurchaseWithRealMoney(VantrelItem(shop + key, 799));
        game.Wait(0.5);
        EXPECT_EQ(game.IsShown("Popups/Payment Dialog"), sold);
        EXPECT_EQ(game.IsShown("Popups/Purchase Error Popup"), !sold);
        EXPECT_EQ(logged("The product " + shop + key + " grants nothing, so it is not sold."), !sold);
    }
}

// Extras of the item itself are shown as an icon and granted with the diamonds. Extras that appear
// only under an alternate price must be neither shown nor granted.
TEST_F(StorePage, APackShowsAndGrantsItsExtras)
{
    VantrelItem& withOutfit = Store2::DefaultDiamondItems->at(0);
    withOutfit.Metadata = {.AdditionalItems = {"ca.quillmere.heartwick.android.dadokimono"}};
    // Its extras are promised only by an alternate price.
    VantrelItem& withNone = Store2::DefaultDiamondItems->at(1);
    withNone.Metadata = {.AlternatePrice = {{{.AdditionalItems = {"a.rur"}}}}};
    Store().UpdateUI();
    EXPECT_EQ(Hub().At<Image>(firstPack + "/Bonus").GetSprite(), Store().OutfitIcons.at(7));
    EXPECT_FALSE(game.IsShown(secondPack + "/Bonus"));

    Store().GrantRealMoneyPurchase(withOutfit, 1.99f, "USD");
    Store().GrantRealMoneyPurchase(withNone, 4.99f, "USD");
    // The two packs add 20 and 55, which makes 5075.
    EXPECT_EQ(PlayerResources::Diamonds(), 5000 + 20 + 55);
    EXPECT_TRUE(VantrelIntegration::HasItem(ServerItem::DadoKimono));
    EXPECT_FALSE(VantrelIntegration::HasItem(ServerItem::Rur));
}

// A character listed first decides the icon even when an outfit follows. A picture listed first
// gives way to an outfit, but not to a character.
TEST_F(StorePage, APacksIconGoesByItsFirstExtraUnlessAnOutfitFollowsAPinup)
{
    const std::pair<std::vector<std::string>, SpritePtr> cases[] = {
        {{"a.rurboy", "a.dadokimono"}, Store().MiscIcons.at(1)},
        {{"a.picture", "a.dadokimono"}, Store().OutfitIcons.at(7)},
        {{"a.picture", "a.rur"}, Store().MiscIcons.at(0)},
    };
    for (const auto& [extras, icon] : cases)
    {
        Store2::DefaultDiamondItems->at(0).Metadata = {.AdditionalItems = extras};
        Store().UpdateUI();
        EXPECT_EQ(Hub().At<Image>(firstPack + "/Bonus").GetSprite(), icon) << extras[0] << extras[1];
    }
}

// An unknown id leaves the last known price in place instead of clearing the label.
TEST_F(StorePage, APriceLabelFollowsItsItem)
{
    Node& node = Hub().GetNode().CreateChild("Price");
    const Label& label = node.Add<Label>();
    LocalizedPrice& price = node.Add<LocalizedPrice>();
    price.SetItemId(".hybridbundle");
    EXPECT_EQ(label.Text(), "$7.99");
    price.SetItemId(".unknown");
    EXPECT_EQ(label.Text(), "$7.99");
}

TEST_F(StorePage, PacksBoughtForMoneyBecomeOwnedItems)
{
    const std::pair<const char*, ServerItem> products[] = {
        {"a.revuvdlc", ServerItem::RevuvDate},
        {"a.kitsune", ServerItem::KitsuneBundle},
        {"a.virevidozure", ServerItem::Virevidozure},
        {"a.hybridbundle", ServerItem::HybridBundle},
        {"a.pes1_storebundle", ServerItem::PES1StoreBundle},
        {"a.ruvo", ServerItem::Ruvo},
    };
    for (const auto& [id, item] : products)
        Store().GrantRealMoneyPurchase({id, 599}, 5.99f, "USD");
    // Reads the owned items again after the grants, so the purchases have to come through a
    // reload.
    VantrelIntegration::LoadServerItems();
    for (const auto& [id, item] : products)
        EXPECT_TRUE(VantrelIntegration::HasItem(item)) << id;
    EXPECT_TRUE(game.IsShown("Popups/Speed Dating Info"));
}

// Each of the two packs is paid out twice, and the second time must add nothing. Granting both
// again would leave 5020 diamonds and 20 time blocks.
TEST_F(StorePage, AnEventsPacksAreGrantedOnce)
{
    // The packs belong to the active event, so it has to be set before they are granted. The event
    // names them without the prefix that the products carry.
    PesManager::SetActive(std::make_shared<PesManager>(
        PesManager{.Id = "hw_pes1", .StarterpackItemId = "pes1_starterpack", .FinishpackItemId = "pes1_finishpack"}));
    for (const char* id : {"a.pes1_starterpack", "a.pes1_finishpack", "a.pes1_starterpack", "a.pes1_finishpack"})
        Store().GrantRealMoneyPurchase({id, 499}, 4.99f, "USD");

    EXPECT_EQ(Hub().PurchasedSpeedBoosts, 2);
    EXPECT_EQ(PlayerResources::Cash(), 1'000'000);
    EXPECT_EQ(PlayerResources::Diamonds(), 5010);
    EXPECT_EQ(FreeTime::PurchasedTime(), 10);
    EXPECT_EQ(PlayerPrefs::GetInt("StrongFinish"), 15);
}

// The small boost is complete, the large one has a 0 and the middle one has no item at all. Only
// the small one may be bought.
TEST_F(StorePage, AnEventOfferWithoutAPriceIsNotForSale)
{
    game.Play("allow \"Failed to get price and quantity\"");
    // Only the offers of this test are in the catalogue.
    std::erase_if(*Store2::DefaultBundleItems, [](const VantrelItem& item) {
        return Contains(item.Id, "boost.") || Contains(item.Id, "timeskip.") || Contains(item.Id, "timeblocks.");
    });
    Store2::DefaultBundleItems->emplace_back("a.permanentboost.small", 5, 3);
    Store2::DefaultBundleItems->emplace_back("a.permanentboost.large", 5, 0);
    // The event flag is static, so it is set before the page is refreshed and cleared at the end,
    // or later tests would run as if an event were on.
    Universe::PES = true;
    Store().UpdateUI();

    const Node& boosts = Store().At(StorePath::PesBoostsPanel);
    EXPECT_TRUE(boosts.At<Button>("[0]").Interactable());
    EXPECT_FALSE(boosts.At<Button>("[1]").Interactable());
    EXPECT_FALSE(boosts.At<Button>("[2]").Interactable());
    EXPECT_FALSE(Store().At(StorePath::TimeSkipPanel).At<Button>("[0]").Interactable());
    // The 3 is the small boost's quantity. The 4 and the 8 come from none of the offers added
    // here.
    EXPECT_EQ(GameState::PESBoostValues, (std::array{3, 4, 8}));
    Universe::PES = false;
}

} // namespace
} // namespace heartwick
