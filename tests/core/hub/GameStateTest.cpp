/*
 * Plays the main scene through a driver and checks what the hub does with passing time, saves,
 * payments, popups and events. A test calls Start, often with script lines that set saved values
 * first, then moves the clock or taps buttons and compares the game's state with the key-value
 * store. Stopwatch measures the game time handed to registered objects, and EnterEvent moves a
 * started game into an event. Inside an event saved values are read under names that begin with
 * the event's id, so some tests write such names before they enter.
 */
#include "content/integration/ItemGrant.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/Diamonds.h"
#include "core/hub/HubFixture.h"
#include "core/hub/SceneLoader.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/SavedDate.h"
#include "engine/app/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "game/OfflineProgress.h"
#include "presentation/events/PesManager.h"
#include "presentation/screens/PurchasePopups.h"
#include "presentation/widgets/FeedbackPopup.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "romance/character/Preregistration.h"
#include "support/Headless.h"

namespace heartwick
{
namespace
{

using GameHub = HubFixture;

// Adds up the game time that it is given, and earns a dollar for each second of it.
struct Stopwatch : IUpdateable
{
    Stopwatch() { GameState::RegisterUpdate(this); }

    UpdateType PerformUpdate(float dt) override
    {
        Seconds += dt;
        PlayerResources::EarnCash(dt);
        // Leaving in the middle of a round changes the list that is being walked, which must not
        // make the hub pass over the next object.
        if (StopsItself)
            GameState::UnregisterUpdate(this);
        return UpdateType::Money;
    }
    void SaveCurrentTime() override {}

    double Seconds = 0;
    bool StopsItself = false;
};

// Reads the store, whose keys are the Base64 form of the names, so it shows what a save has
// written and not what GameState holds. A missing key gives -1, which cannot be taken for a saved
// 0.
int OnDisk(std::string_view name)
{
    return KeyValueStore::Instance().GetInt(ToBase64(name), -1);
}

// Reloads the main scene inside an event that has the main game's content.
void EnterEvent(Driver& game, const std::string& eventId = "hw_pes2")
{
    // The save and PrepareReset run while PES is still false, so they work on the main game.
    // Raising the flag earlier would apply them to the event; raising it after the load would
    // start the scene in the main game.
    GameState::currentState->ForceSave();
    Universe::ParallelUniverse = Universe::MainUniverse;
    Universe::ParallelUniverse.Id = "pes";
    PesManager::SetActive(std::make_shared<PesManager>(PesManager{.Id = eventId,
                                                                  .DataAssetBundleName = "images/gifts",
                                                                  .CurrencyNameSingular = "Clue",
                                                                  .CurrencyNamePlural = "Clues"}));
    GameState::currentState->PrepareReset();
    Universe::PES = true;
    Scene::Load(TitleSceneName);
    game.Play("wait 1\nready\nwait 1");
}

TEST_F(GameHub, AFrameIsScaledByPrestigeAndBoostsAndSkipsNobody)
{
    Start("set TimeMultiplier float 3\nset GameStatePurchasedSpeedBoosts int 3");
    Stopwatch quitter, next;
    quitter.StopsItself = true;
    game.Frame(0.5);
    game.Frame(0.5);
    // The saved 3 holds the x2 and x4 boosts, so half a second counts as 0.5 * 3 * 2 * 4 = 12. The
    // quitter gets one such frame and its neighbour both.
    EXPECT_EQ(quitter.Seconds, 12);
    EXPECT_EQ(next.Seconds, 24);
}

TEST_F(GameHub, AClockThatJumpsNeitherRewindsNorHangsTheGame)
{
    Start();
    Stopwatch watch;
    Clock::Advance(TimeSpan::FromHours(-1));
    game.Frame(0.25);
    // The object receives the length of the frame, not the hour by which the clock went back.
    EXPECT_EQ(watch.Seconds, 0.25);

    // A negative absence earns nothing and brings up no report.
    game.Play("away -7200");
    EXPECT_LT(watch.Seconds, 1);
    EXPECT_FALSE(Hub().IsOfflinePopupEnabled());

    // Seven thousand years are about 2.2e11 seconds, far more than an int can hold, so the total
    // has to stop at the limit instead of wrapping round.
    Clock::Advance(TimeSpan::FromDays(7000 * 365));
    game.Frame();
    EXPECT_EQ(GameState::TotalTime, std::numeric_limits<int>::max());
}

TEST_F(GameHub, ABurstOfChangesEndsInOneSaveFiveSecondsAfterTheLast)
{
    Start("set GameStateDateCount int 0");
    for (int change = 1; change <= 3; ++change)
    {
        GameState::DateCount = change;
        GameState::QueueSave();
        // The changes come at 0, 2 and 4 seconds, and each one puts the save off again. The last
        // wait ends 4.8 seconds after the third change, just short of the save; 0.4 more passes
        // it.
        game.Wait(change < 3 ? 2 : 4.8);
    }
    EXPECT_EQ(OnDisk("GameStateDateCount"), 0);
    EXPECT_TRUE(game.IsShown("Top UI/Saving"));
    game.Wait(0.4);
    EXPECT_EQ(OnDisk("GameStateDateCount"), 3);
    EXPECT_FALSE(game.IsShown("Top UI/Saving"));

    GameState::DateCount = 4;
    // This change is not queued, so it waits for the regular save. The steps above took 9.2
    // seconds, 280 more make 289.2, and the last 20 cross 300.
    game.Wait(280, 3);
    EXPECT_EQ(OnDisk("GameStateDateCount"), 3);
    game.Wait(20, 3);
    EXPECT_EQ(OnDisk("GameStateDateCount"), 4) << "the fifth play minute saves";
}

TEST_F(GameHub, ChangesThatNeverStopAreStillSaved)
{
    Start("set GameStateDateCount int 0");
    GameState::DateCount = 1;
    // The queue is renewed for 64 seconds and never gets its five quiet ones, so putting off a
    // save must have an upper limit.
    for (int change = 0; change < 32; ++change)
    {
        GameState::QueueSave();
        game.Wait(2, 3);
    }
    EXPECT_EQ(OnDisk("GameStateDateCount"), 1);
}

TEST_F(GameHub, AFullDiskIsToldOnce)
{
    Start();
    KeyValueStore::Instance().OnSaveFailed.Invoke("the disk is full");
    EXPECT_TRUE(Contains(TextOf("Popups/Error Dialog/Error Text"), "the disk is full"));
    game.Tap("Popups/Error Dialog/Dialog/OK Button");
    // While the disk stays full later saves fail as well, and a dialog for each would keep
    // interrupting the player.
    KeyValueStore::Instance().OnSaveFailed.Invoke("the disk is full");
    EXPECT_FALSE(game.IsShown("Popups/Error Dialog"));
}

TEST_F(GameHub, ADoubleTapOnPrestigeKeepsTheBonus)
{
    Start("set TimeMultiplier float 5\nset GameStatePendingMultiplier float 0.5");
    Hub().Prestige();
    // No frame passes between the calls. The second must neither add the 0.5 again, giving 6, nor
    // spoil the 5.5 already stored.
    Hub().Prestige();
    game.Play("expect saved TimeMultiplier = 5.5");
}

TEST_F(GameHub, TimeAwayIsPaidOnceWithTheBoostsThatCoveredIt)
{
    Start();
    Hub().Boost2EndTime = Clock::UtcNow().AddMinutes(30);
    Stopwatch watch;
    game.Play("away 3600\nwait 1");
    // The x2 boost covers the first half of the hour: 1800 * 2 + 1800 = 5400 seconds, and the wait
    // adds one more. Paying twice, or boosting the whole hour, would miss this by far.
    EXPECT_NEAR(watch.Seconds, 5401, 0.2);
    EXPECT_EQ(TextOf("Popups/Offline Progress/Dialog/Money Text/Text"), "5.40 Thousand");

    OfflineProgress& report = Hub().At<OfflineProgress>("Popups/Offline Progress");
    report.WatchAd();
    report.DoubleOfflineProgress();
    // The doubling adds the plain 3600 seconds once more, 5400 + 3600 = 9000; it does not double
    // the boosted sum to 10800.
    EXPECT_EQ(TextOf("Popups/Offline Progress/Dialog/Money Text/Text"), "9.00 Thousand");
    EXPECT_EQ(TextOf("Popups/Offline Progress/Dialog/Title Background/Ad Boost/Text"), "x2");
}

TEST_F(GameHub, ClosingAMinimisedGameKeepsTheTimeSinceItStopped)
{
    Start();
    const DateTime stopped = Clock::UtcNow();
    Hub().OnApplicationPause(true);
    Clock::Advance(TimeSpan::FromHours(5));
    // The game quits without having been resumed, so the date saved must still be that of the
    // pause. Writing the present time would lose the player five hours of offline progress.
    Hub().OnApplicationQuit();
    EXPECT_EQ(KeyValueStore::Instance().GetString(ToBase64("GameStateDate")),
              std::to_string(SavedDate::ToBinary(stopped)));
}

TEST_F(GameHub, LoadsEarnedTimeBlocksAndCutsBoostsToTwoDays)
{
    const auto hoursAhead = [](int hours) { return SavedDate::ToBinary(Driver::DefaultStart().AddHours(hours)); };
    Start(fmt::format("set GameStateBoost4EndTime long {}\nset GameStateBoost8EndTime long {}\nset PurchasedTime int 2",
                      hoursAhead(72), hoursAhead(47)));
    // The x4 boost was saved with 72 hours left and is cut to 48, while the x8 one with 47 is kept
    // as it is. Both run, hence 4 * 8 = 32 below, and the 2 purchased blocks join the usual 6.
    EXPECT_NEAR((Hub().Boost4EndTime - Clock::UtcNow()).TotalHours(), 48, 0.01);
    EXPECT_EQ(Hub().Boost8EndTime, Driver::DefaultStart().AddHours(47));
    EXPECT_EQ(GameState::PurchasedMultiplier(), 32);
    EXPECT_EQ(FreeTime::Free(), 8);
}

TEST_F(GameHub, APurchaseIsPaidOnlyWhenConfirmedAndStillAffordable)
{
    Start();
    int bought = 0;
    const auto offer = [&] {
        PurchasePopups::Confirm(10, {Static, [&] { ++bought; }}, {.Description = "A hat", .ItemType = "store_bundle"});
        game.Wait(1);
    };
    PlayerResources::SetDiamonds(9);
    offer();
    // With 9 of 10 diamonds the confirmation is not even offered; another popup opens instead and
    // leads to the store.
    EXPECT_FALSE(game.IsShown("Popups/Confirm Purchase"));
    EXPECT_EQ(TextOf("Popups/Diamonds Popup/Dialog/Top Text"), "You need 10 diamonds to purchase that!");
    game.Tap("Popups/Diamonds Popup/Dialog/Accept Button");
    EXPECT_TRUE(game.IsShown("Store Revamp"));

    PlayerResources::SetDiamonds(10);
    offer();
    // The balance drops while the dialog is open, so the price has to be checked again at the tap.
    // Otherwise the item would be handed over without being covered.
    PlayerResources::SetDiamonds(9);
    game.Tap("Popups/Confirm Purchase/Dialog/Pay Button");
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(PlayerResources::Diamonds(), 9);

    PlayerResources::SetDiamonds(25);
    offer();
    game.Tap("Popups/Confirm Purchase/Dialog/Pay Button");
    EXPECT_EQ(bought, 1);
    // The paid balance, 25 - 10 = 15, is in the store without the usual five seconds of waiting.
    EXPECT_EQ(OnDisk("GameStateDiamonds"), 15);
}

TEST_F(GameHub, PreregistrationPaysItsDiamondsOnce)
{
    Start();
    const int before = PlayerResources::Diamonds();
    GameState::HasPreregistration = true;
    game.Wait(1);
    PlayerPrefs::SetInt("MobileAwardedPrereg", 1);
    CheckMobilePrereg();
    CheckMobilePrereg();
    // The two calls together pay 40 and not 80, and the outfits come with the diamonds.
    EXPECT_EQ(PlayerResources::Diamonds(), before + 40);
    EXPECT_TRUE(Girl::FindGirl(GirlName::Revuv)->HasOutfit(Universe::Outfits[4]));
    EXPECT_TRUE(Girl::FindGirl(GirlName::Dado)->HasOutfit(Universe::Outfits[50]));
}

TEST_F(GameHub, AFeedbackPopupThatMustBeAnsweredCannotBeDismissed)
{
    Start();
    std::string answer;
    FeedbackPopup::Show(
        {.Title = "Well?", .BackgroundDismissable = false, .YesButtonAction = {Static, [&] { answer += "yes"; }}});
    // A popup that the background cannot dismiss hides its close button too, which leaves the
    // answer as the way out. The text collected below also shows that the action ran once.
    game.Play("wait 1\nexpect hidden \"Popups/Feedback Popup/Close Button\"\ntap \"Popups/Feedback "
              "Popup/Dialog/Buttons/Yes Button\"");
    EXPECT_EQ(answer, "yes");
    EXPECT_FALSE(game.IsShown("Popups/Feedback Popup"));
}

TEST_F(GameHub, SharingKeepsAPictureAndSaysWhere)
{
    Start();
    game.Play("tap \"Top UI/More Button\"\nwait 1\ntap \"Popups/More/More Panel/Share Button\"\nwait 1");
    const std::filesystem::path picture = Application::DataFolder() / "shared" / "Playing Heartwick! 1.png";
    // The size tells a real picture from an empty file.
    EXPECT_GT(std::filesystem::file_size(picture), 1000);
    EXPECT_TRUE(TextOf("Popups/Feedback Popup/Dialog/Content").ends_with(picture.string()));
    game.Play("back\nexpect hidden \"Popups/Feedback Popup\"");
}

TEST_F(GameHub, ACouponCodeGoesToTheServerAndNowhereElse)
{
    Start();
    // The log has to exist before the code is typed, or lines written during the typing would be
    // missed.
    const ErrorLog log(true);
    game.Play(R"(tap "Top UI/More Button"
                 wait 1
                 tap "Popups/More/More Panel/Coupon Button"
                 tap "Popups/More/Redeem Coupon Popup/Dialog/InputField"
                 type Secret7
                 tap "Popups/More/Redeem Coupon Popup/Dialog/Accept Button"
                 wait 1)");
    ASSERT_EQ(Sent("RedeemCoupon").size(), 1);
    // The code is sent in lower case. The log lines are lowered as well before the search, so
    // either spelling would be found there.
    EXPECT_TRUE(Contains(Sent("RedeemCoupon")[0].Body, R"("CouponCode":"secret7")"));
    for (const std::string& line : log.Lines)
        EXPECT_FALSE(Contains(ToLower(line), "secret7")) << line;
}

TEST_F(GameHub, AnEventHasItsOwnWalletAndGrantsNoPackThatIsNotOwned)
{
    Start("set GameStateDiamonds int 50");
    const int diamonds = PlayerResources::Diamonds();
    EnterEvent(game);
    EXPECT_EQ(Hub().PurchasedSpeedBoosts, 0);
    EXPECT_EQ(FreeTime::Free(), 6);
    EXPECT_FALSE(Job2::ActiveJobs.at(0)->Gilded);

    // The flag sends the 5 to the real diamonds even inside the event, while the 1 goes into the
    // event's own wallet, which starts empty.
    Utilities::AwardDiamonds(5, true);
    Utilities::AwardDiamonds(1, false);
    EXPECT_EQ(Utilities::GetDiamonds(), diamonds + 5);
    EXPECT_EQ(PlayerResources::Diamonds(), 1);
    // The price of 2 is compared with the 1 in the event wallet, not with the larger number of
    // diamonds, and the message names the event's currency.
    PurchasePopups::Confirm(2, {}, {});
    EXPECT_EQ(TextOf("Popups/Diamonds Popup/Dialog/Top Text"), "You need 2 Clues to purchase that!");
}

TEST_F(GameHub, AnEventAppliesThePacksThatAreOwned)
{
    Start();
    VantrelIntegration::AwardItem(ServerItem::PESStarterPack);
    VantrelIntegration::AwardItem(ServerItem::PESFinishPack);
    VantrelIntegration::SaveItems();
    // The awarded items are saved first so that there is a list to copy under the event's name,
    // and this happens before the event starts and reads it.
    PlayerPrefs::SetString("hw_pes2VantrelAwardedItems", PlayerPrefs::GetString("VantrelAwardedItems"));
    EnterEvent(game);
    EXPECT_EQ(Hub().PurchasedSpeedBoosts, 4);
    // The starter pack brings 5 blocks, as the cases below show, and the finish pack the other 5.
    EXPECT_EQ(FreeTime::PurchasedTime(), 10);
    EXPECT_EQ(PlayerResources::Cash(), 1'000'000);
    EXPECT_TRUE(Job2::ActiveJobs.at(0)->Gilded);
    EXPECT_EQ(PlayerPrefs::GetInt("StrongFinish"), 15);
}

// An event's starter pack is marked by its own boost alone: the first event's is the x4, the later ones' the x8.
struct StarterPackCase
{
    std::string EventId;
    // Boost bits already saved for the event before it is entered.
    int BoostsHeld;
    // Whether the pack still pays out; false when its own boost is among those held.
    bool Opens;
};

class StarterPack : public HubFixture, public testing::WithParamInterface<StarterPackCase>
{
};

TEST_P(StarterPack, OpensOnceInsideItsEventWhateverOtherBoostIsHeld)
{
    const StarterPackCase& event = GetParam();
    const int packBoost = event.EventId == "hw_pes1" ? BoostBit::Times4 : BoostBit::Times8;
    Start();
    VantrelIntegration::AwardItem(ServerItem::PESStarterPack);
    VantrelIntegration::SaveItems();
    PlayerPrefs::SetString(event.EventId + "VantrelAwardedItems", PlayerPrefs::GetString("VantrelAwardedItems"));
    PlayerPrefs::SetInt(event.EventId + "GameStatePurchasedSpeedBoosts", event.BoostsHeld);
    EnterEvent(game, event.EventId);
    // The pack's bit is added to the held ones, so entering with x4 in a later event ends with x4
    // and x8.
    EXPECT_EQ(Hub().PurchasedSpeedBoosts, event.BoostsHeld | packBoost);
    // Blocks and cash come only with the opening. A pack whose boost is already held must not pay
    // them again each time the event is entered.
    EXPECT_EQ(FreeTime::PurchasedTime(), event.Opens ? 5 : 0);
    EXPECT_EQ(PlayerResources::Cash(), event.Opens ? 1'000'000 : 0);
}

// The first event with x8 held and the later one with x4 both still open: a boost that is not the
// pack's own must not pass for it.
INSTANTIATE_TEST_SUITE_P(GameHub, StarterPack,
                         testing::Values(StarterPackCase{"hw_pes1", 0, true},
                                         StarterPackCase{"hw_pes1", BoostBit::Times8, true},
                                         StarterPackCase{"hw_pes1", BoostBit::Times2 | BoostBit::Times8, true},
                                         StarterPackCase{"hw_pes1", BoostBit::Times4, false},
                                         StarterPackCase{"hw_pes2", BoostBit::Times4, true},
                                         StarterPackCase{"hw_pes2", BoostBit::Times8, false}));

TEST_F(GameHub, AnEventStopsWithoutTheServersClock)
{
    Start();
    EnterEvent(game);
    Stopwatch watch;
    // The connection goes after the event has been entered, so the event starts normally and loses
    // the clock while running. Neither the 1000 seconds away nor the 2 of waiting may then count.
    CutConnection();
    game.Play("away 1000\nwait 2\nexpect shown \"Popups/PES Offline\"");
    EXPECT_EQ(watch.Seconds, 0);
}

} // namespace
} // namespace heartwick
