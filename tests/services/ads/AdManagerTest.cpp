/*
 * Plays whole game sessions against a simulated ad network and checks what a watched ad, a stored
 * credit or an offer pays. The network's behaviour is picked by a fill name in the platform
 * configuration, set before the script starts the game. Results are read from saved preferences,
 * the hub's game state, the AdManager instance and the service logs. Event mode and the analytics
 * switch are static, so tests that change them put them back at their end.
 */
#include "services/ads/AdManager.h"

#include "content/backend/AdsConfig.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "driver/SavedValues.h"
#include "engine/storage/Files.h"
#include "platform/AdMediation.h"
#include "platform/Config.h"
#include "presentation/events/PesManager.h"
#include "services/ads/AppLovinAdProviderMultiAdBasic.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{
using enum AdManager::AdType;
using platform::AdFill;

class Ads : public testing::Test
{
protected:
    // The saved lines are spliced in between the returning player's include and "ready", so they
    // are stored before the game becomes ready. They must end with a line break, because "ready"
    // is appended directly after them.
    void Start(std::string fill = "normal", std::string_view saved = "")
    {
        platform::GetConfig().AdFill = std::move(fill);
        game.Play(std::string("include returning-player.inc\n") + std::string(saved) + "ready\nwait 1");
    }

    // Shows a time-skip ad and lets the spot run, or close after a second.
    void Watch(AdManager::AdType type = Skip30Minutes, bool toTheEnd = true)
    {
        AdManager::ShowAd(type);
        // Six seconds cover a full spot. After one second the spot is still open, and closing it
        // then is the early exit that must not pay.
        game.Wait(toTheEnd ? 6 : 1);
        if (!toTheEnd && game.IsShown("Popups/Ad Spot"))
            game.Tap("Popups/Ad Spot/Close");
        game.Wait(0.5);
    }

    // Reads the stored counter rather than anything AdManager holds, so it also shows that the
    // view was recorded.
    int Views() const { return PlayerPrefs::GetInt(AdManager::AdViewsKey, 0); }
    GameState& Hub() const { return *GameState::currentState; }

    Driver game;
};

// A network that has nothing to give, can't play what it gave, or never answers.
void ExpectNothingPaid(const char* fill)
{
    Driver game;
    platform::GetConfig().AdFill = fill;
    game.Play("include after-tutorial.inc\nwait 12");
    // Of the three fills only "fail" reports an ad as available: it loads, and the trouble comes
    // when it is played. With "none" and "stall" no ad becomes available even after the 12
    // seconds.
    EXPECT_EQ(AdManager::AdAvailable.Value(), std::string_view(fill) == "fail");
    const DateTime cooldown = GameState::currentState->TimeSkip2EndTime;
    AdManager::ShowAd(Skip30Minutes);
    game.Wait(6);
    EXPECT_FALSE(game.IsShown("Popups/Ad Spot"));
    EXPECT_EQ(PlayerPrefs::GetInt(AdManager::AdViewsKey, 0), 0);
    // An unpaid ad must not cost the player a wait either, so the cooldown has to be the very
    // value read before the call.
    EXPECT_EQ(GameState::currentState->TimeSkip2EndTime, cooldown);
    // A fresh start has no cached configuration yet, so the waterfall is the built-in one.
    EXPECT_EQ(PlayerPrefs::GetString(AppLovinAdProviderMultiAdBasic::AdUnitsKey, "", true), "5e1f0a2b3c4d6e7f");
}

TEST(AdsThatNeverPay, NoFill)
{
    ExpectNothingPaid("none");
}

TEST(AdsThatNeverPay, NoPlay)
{
    ExpectNothingPaid("fail");
}

TEST(AdsThatNeverPay, NoAnswer)
{
    ExpectNothingPaid("stall");
}

// The back-end's units take over at the next start of the ads.
TEST_F(Ads, TheBackEndsUnitsServeFromTheNextStart)
{
    Start();
    game.Wait(1);
    AdManager::ReInitializeAds();
    // The first start had only the one built-in unit. The list is now two units joined by a comma,
    // with the built-in one still in front.
    EXPECT_EQ(PlayerPrefs::GetString(AppLovinAdProviderMultiAdBasic::AdUnitsKey, "", true),
              "5e1f0a2b3c4d6e7f,9a8b7c6d5e4f3a2b");
}

TEST_F(Ads, ASpotClosedEarlyPaysNothingAndOneRunToTheEndPaysOnce)
{
    Start();
    ASSERT_TRUE(AdManager::AdAvailable.Value());
    Watch(Skip30Minutes, false);
    EXPECT_EQ(Views(), 0);
    // The end of the cooldown is not in the future, so an ad closed early leaves the next one free
    // to be watched.
    EXPECT_LE(Hub().TimeSkip2EndTime, Clock::UtcNow());

    // A second start of the ads, as after the privacy page, leaves one registration.
    AdManager::ReInitializeAds();
    // If each start left its own handler behind, the single ad below would raise the count by more
    // than one.
    AdManager::ReInitializeAds();
    game.Wait(1);
    Watch();
    EXPECT_EQ(Views(), 1);
    EXPECT_EQ(AdManager::Instance().Diamonds(), 1);

    // A network that reports the reward twice is paid once.
    AdManager::ShowAd(Add2xBoost);
    game.Wait(6);
    const std::string unit = "5e1f0a2b3c4d6e7f";
    // The ad has already paid by now, and this raises the same unit's reward again by hand. Views
    // go from 1 to 2 and not to 3, and the diamond bar likewise.
    platform::AdMediation::Instance().OnRewardedAdReceivedReward.Invoke(unit, "Reward", 1);
    EXPECT_EQ(Views(), 2);
    EXPECT_EQ(AdManager::Instance().Diamonds(), 2);
}

TEST_F(Ads, TheFifthAdIsCountedAndTheBarStopsAtFour)
{
    Start();
    for (int ad = 0; ad < 6; ++ad)
        Watch(SkipLTE1);
    // Views keep counting past the full bar: six ads give 6 views, while the bar below stays at 4.
    EXPECT_EQ(Views(), 6);
    // Each count is soon on disk, though the full bar that the last ads left as it was asked for no save.
    game.Wait(6);
    // Reads the data directory instead of the preferences in memory, which would show the count
    // even if nothing had been written.
    EXPECT_EQ(SavedValues::Read(platform::GetConfig().DataDir, AdManager::AdViewsKey), "6");
    EXPECT_EQ(AdManager::Instance().Diamonds(), 4);
    const int diamonds = Utilities::GetDiamonds();
    AdManager::CollectDiamond();
    // The first call turns the full bar of 4 into one diamond and empties it. The second finds an
    // empty bar and must add nothing, hence the total of diamonds + 1.
    AdManager::CollectDiamond();
    EXPECT_EQ(Utilities::GetDiamonds(), diamonds + 1);
    EXPECT_EQ(AdManager::Instance().Diamonds(), 0);
}

std::string ServiceLog(std::string_view service)
{
    // A service that has written nothing may have no log file. That reads as empty text, so a
    // search in it fails with a plain mismatch.
    return ReadFile(std::filesystem::path(platform::GetConfig().DataDir) / (std::string(service) + ".log"))
        .value_or("");
}

// The revenue of a watched ad goes to the social and app-analytics services, unless analytics is off.
TEST_F(Ads, RevenueIsReportedWhileAnalyticsIsOn)
{
    Start();
    Watch(SkipLTE2);
    // The text stops after "value=0", so the decimals of the amount are left open.
    EXPECT_NE(ServiceLog("push").find("event ad_impression ad_platform=AppLovin ad_source=Heartwick ad_format="
                                      "5e1f0a2b3c4d6e7f currency=USD value=0"),
              std::string::npos)
        << ServiceLog("push");
    EXPECT_NE(ServiceLog("social").find("event ad_revenue adNetwork=Heartwick"), std::string::npos)
        << ServiceLog("social");

    PrivacySettings::AnalyticsDisabled = true;
    const std::string before = ServiceLog("push");
    Watch(SkipLTE2);
    // Comparing the whole log catches any new line, not just another ad_impression.
    EXPECT_EQ(ServiceLog("push"), before);
    PrivacySettings::AnalyticsDisabled = false;
}

TEST_F(Ads, InsideAnEventAdsPayTheEventsValuesAndFillNoBar)
{
    Start();
    PesManager::SetActive(std::make_shared<PesManager>(PesManager{.Id = "hw_pes3"}));
    // The active event and this flag are set together after the start and cleared together at the
    // end, since both outlive the test.
    Universe::PES = true;
    const DateTime asked = Clock::UtcNow();
    Watch(Skip30Minutes);
    EXPECT_EQ(AdManager::Instance().Diamonds(), 0);
    // Measured from just before the ad, so the seconds spent watching are included. The bounds of
    // 59 and 61 minutes leave room for them around the event's one-hour cooldown.
    const TimeSpan cooldown = Hub().TimeSkip2EndTime - asked;
    EXPECT_GT(cooldown, TimeSpan::FromMinutes(59));
    EXPECT_LT(cooldown, TimeSpan::FromMinutes(61));
    Universe::PES = false;
    PesManager::SetActive(nullptr);
}

TEST_F(Ads, CreditsThatCameBeforeTheGameWasReadyArePaidAndNotLost)
{
    Start("normal", "set AdCredits int 3\nset GameStateDiamonds int 10\n");
    game.Wait(1);
    // The 10 saved diamonds and the 3 waiting credits make 13.
    EXPECT_EQ(Utilities::GetDiamonds(), 13);
    EXPECT_EQ(AdManager::Instance().PendingCredits(), 0);
    // The default of -1 tells a stored zero from a missing key: the credits must have been written
    // back as 0, or the next start would pay them again.
    EXPECT_EQ(PlayerPrefs::GetInt(AdManager::AdCreditsKey, -1, true), 0);
}

TEST(AdsBeforeTheGame, DamagedCreditsCountAsNone)
{
    Driver game;
    ErrorLog log(true);
    // A negative count is not taken off the diamonds. It is read as no credits at all and reported
    // in the log.
    game.Play("set AdCredits int -7\ninclude returning-player.inc\nready\nwait 1");
    EXPECT_EQ(AdManager::Instance().PendingCredits(), 0);
    EXPECT_TRUE(std::ranges::any_of(log.Lines, [](const std::string& line) { return Contains(line, "damaged"); }));
}

TEST_F(Ads, TheCachedConfigurationIsTheSameInsideAnEventAndADamagedOneGivesTheDefaults)
{
    Start();
    AdManager::SetAdsConfig({.SkipAmountInMin = 45}, true);
    PesManager::SetActive(std::make_shared<PesManager>(PesManager{.Id = "hw_pes3"}));
    Universe::PES = true;
    // The cache keeps the plain value of 45 even while an event is active, so event values never
    // leak into what is loaded from it.
    EXPECT_EQ(AdManager::LoadSavedAdConfig().SkipAmountInMin, 45);
    Universe::PES = false;
    PesManager::SetActive(nullptr);

    ErrorLog log(true);
    PlayerPrefs::SetString(AdManager::AdsConfigPrefsKey, "{not json", true);
    // Unreadable JSON must not stop the ads: loading falls back to a default configuration and
    // logs the damage.
    EXPECT_EQ(AdManager::LoadSavedAdConfig(), AdsConfig{});
    EXPECT_TRUE(std::ranges::any_of(log.Lines, [](const std::string& line) { return Contains(line, "damaged"); }));

    // An empty address takes the cache away.
    Hub().StartTask(AdManager::UpdateCachedAdConfig(""));
    // Checked without any wait, so the key has to be gone by the time StartTask returns.
    EXPECT_FALSE(PlayerPrefs::HasKey(AdManager::AdsConfigPrefsKey, true));
}

TEST_F(Ads, OnlyTheReadyOfferwallOpensAndItsCreditsBecomeDiamonds)
{
    Start("normal", "set GameStateDiamonds int 10\n");
    ASSERT_TRUE(AdManager::TapjoyOfferAvailable.Value());
    // Tapjoy is the one reported ready above. The other types, None included, must open no window.
    for (OfferwallType other : {OfferwallType::None, OfferwallType::IronSource, OfferwallType::RevU})
    {
        AdManager::ShowOfferwall(other);
        EXPECT_FALSE(game.IsShown("Popups/Offerwall"));
    }
    AdManager::ShowOfferwall(OfferwallType::Tapjoy);
    ASSERT_TRUE(game.IsShown("Popups/Offerwall"));
    game.Tap("Popups/Offerwall/Dialog/Offers/Offer 2/Button");
    game.Wait(6);
    game.Tap("Popups/Offerwall/Dialog/Close Button");
    game.Wait(1);
    // Starting from the 10 saved diamonds, the second offer's credits bring the total to 12 once
    // the window is closed.
    EXPECT_EQ(Utilities::GetDiamonds(), 12);
}
} // namespace
} // namespace heartwick
