/*
 * Fills the popup that reports earned progress and runs the offer to double it. Init stores the
 * reason, works out the time span, and sets sections, gains, offer and texts before it queues the
 * dialog; the reason decides what most of those steps show. For a doubling, WatchAd keeps a copy
 * of the offered report and shows the ad, and the reward handler then has the hub play the same
 * times again. Reward handlers are registered during static initialization, so they look up the
 * popup only when they are called.
 */
#include "game/OfflineProgress.h"

#include "content/integration/VantrelIntegration.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/Translations.h"
#include "core/data/Universe.h"
#include "core/economy/AdRewards.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/navigation/DialogQueue.h"
#include "services/ads/AdManager.h"
#include "services/privacy/PrivacySettings.h"
#include "store/offers/Promotions.h"

namespace heartwick
{
namespace
{

using Translations::GetTranslation;
using enum ProgressReason;

constexpr const char* WatchAdButton = "Dialog/Buttons/Watch Ad";

std::string DurationText(TimeSpan span)
{
    // The limits compare total time, while the text uses whole parts. 59.9 minutes reads "59
    // Mins", 90 minutes reads 1 hour and 30 minutes, and 25 hours reads 1 day, 1 hour and 0
    // minutes.
    if (span.TotalMinutes() < 60)
        return Format(GetTranslation("uielement_678", "{0} Mins"), span.Minutes());
    if (span.TotalHours() < 24)
        return Format(GetTranslation("uielement_677", "{0} Hrs   {1} Mins"), span.Hours(), span.Minutes());
    return Format(GetTranslation("uielement_676", "{0} Days   {1} Hrs   {2} Mins"), span.Days(), span.Hours(),
                  span.Minutes());
}

} // namespace

void OfflineProgress::Init(float wallTime, float gameTime, double offlineMoney, double offlineSkills,
                           double offlineHearts, ProgressReason why)
{
    // Stored before anything else, because the helpers below read the member and not the
    // parameter.
    reason = why;
    Report report{wallTime, gameTime, offlineMoney, offlineSkills, offlineHearts};
    // The second run brings only its own gains, so the first ones are added to show the total: 500
    // money offered and 700 from the second run read as 1200.
    if (reason == DoubledProgress)
    {
        report.Money += offered.Money;
        report.Skills += offered.Skills;
        report.Hearts += offered.Hearts;
    }
    // A phone skip passes zeros to Init, so its span comes from the phone itself. A purchase is
    // shown in game time, and other reasons in wall time.
    timeSkippedSpan = TimeSpan::FromSeconds(reason == KongregateAdPhoneFlingSkip ? Cellphone::TimeSkipped
                                            : reason == Purchased                ? gameTime
                                                                                 : wallTime);

    ShowSections();
    ShowGains(report);
    OfferDoubling(report);
    // A second report can come while the first still shows.
    ShowTexts();
    DialogQueue::Open(GetNode(), DialogTurn::OfflineReport);
}

void OfflineProgress::ShowSections()
{
    // The popup is reused between reports, so each section is set outright, on or off. A cash
    // reward swaps the time and the three gain lines for the money panel, and a phone skip shows
    // its time but no gains.
    const bool isCashReward = reason == KongregateAdIncreaseMoney;
    At("Dialog/Offline Time").SetActive(reason != DoubledProgress && !isCashReward);
    At("Dialog/Title Background/Ad Boost").SetActive(reason == DoubledProgress);
    for (const char* gain : {"Dialog/Money Text", "Dialog/Skills Text", "Dialog/Hearts Text"})
        At(gain).SetActive(!isCashReward && reason != KongregateAdPhoneFlingSkip);
    At("Dialog/Money Panel").SetActive(isCashReward);
    const bool earnings = Universe::Rules().ReportsEarnings;
    At("Dialog/PES Report").SetActive(!earnings);
    At("Dialog/Earnings Report").SetActive(reason == Offline && earnings);
}

void OfflineProgress::ShowGains(const Report& report)
{
    // Both money labels are filled, although at most one of them is visible for a given reason.
    for (const char* label : {"Dialog/Money Text/Text", "Dialog/Money Panel/Money Text/Text"})
        At<Label>(label).SetText(NumberFormatter::ToPrefixedNumber(report.Money));
    At<Label>("Dialog/Skills Text/Text").SetText(FormatGrouped(report.Skills, Translations::CultureContext));
    At<Label>("Dialog/Hearts Text/Text").SetText(FormatGrouped(report.Hearts, Translations::CultureContext));
}

void OfflineProgress::OfferDoubling(const Report& report)
{
    // Drops the subscription of an earlier report first, so there is no second listener and a
    // report without an offer does not keep an old one.
    StopWatchingAds();
    // Only plain offline progress qualifies, so a doubled report cannot be doubled again.
    const bool canDouble = reason == Offline && Universe::Rules().ReportsEarnings;
    // Without the ad service, or with ads switched off, the button could never be pressed.
    At(WatchAdButton).SetActive(canDouble && AdManager::HasInstance() && !PrivacySettings::AdsDisabled);
    if (canDouble)
    {
        // Left alone by reports without an offer, so Init can still add the offered gains when the
        // doubled report arrives.
        offered = report;
        AdManager::AdAvailable.AddListener(this, &OfflineProgress::OnAdAvailable);
    }
}

void OfflineProgress::ShowTexts()
{
    // Also called when the language changes, with no report at hand, so it works from members and
    // the ad settings alone. Numbers of the gains are left to ShowGains.
    const float multiplier = VantrelIntegration::AdsConfig().OfflineMultiplier;
    if (const std::optional<std::string> title = Title())
        At<Label>("Dialog/Title Background/Title").SetText(*title);
    At<Label>("Dialog/Title Background/Ad Boost/Text").SetText(Format("x{0}", multiplier));
    At<Label>("Dialog/Offline Time/Text").SetText(TimeCaption());
    At<Label>("Dialog/Offline Time/Text 2").SetText(DurationText(timeSkippedSpan));
    At<Label>("Dialog/Earnings Report")
        .SetText(GetTranslation(
            "uielement_126",
            "Heads up! You can bank up to 7 Days worth of offline progress! Don't leave the guys hanging!"));
    At<Label>("Dialog/Buttons/Watch Ad/Button Text")
        .SetText(Format(GetTranslation("uielement_202", "Get x{0}"), multiplier));
    At<Label>("Dialog/Buttons/Close Button/Button Text").SetText(GetTranslation("uielement_155", "Thanks!"));
}

// Empty where the title stays as it is.
std::optional<std::string> OfflineProgress::Title() const
{
    const AdsConfig& ads = VantrelIntegration::AdsConfig();
    switch (reason)
    {
    case None:
    case Offline:
        return GetTranslation("uielement_186", "Offline Earnings");
    case KongregateAd:
        return ads.GetFormattedSkipMessage();
    case NutakuRegistration:
        return GetTranslation("uielement_673", "Thanks For Registering!\nBonus 30 Minutes");
    case Timelord:
        return GetTranslation("uielement_674", "Time Lord!\nSkipped 1 Week");
    case DoubledProgress:
        return GetTranslation("uielement_754", "Thanks For Watching That Ad!\nYou Doubled Your Offline Progress");
    case Timeskip:
        return GetTranslation("uielement_675", "Time Skip Earnings");
    case KongregateAdIncreaseMoney:
        // The maxed-out message needs an ad manager that says no further increase is possible;
        // without a manager the default one is used.
        return AdManager::HasInstance() && !AdManager::CanIncreaseMoney() ? ads.IncreaseMaxedOutThanksMessage
                                                                          : ads.IncreaseDefaultThanksMessage;
    case KongregateAdPhoneFlingSkip:
        return ads.PhoneThanksMessage;
    case Purchased:
        // A purchase has no title here, so the one already on the popup remains.
        break;
    }
    return std::nullopt;
}

std::string OfflineProgress::TimeCaption() const
{
    switch (reason)
    {
    case Offline:
        return GetTranslation("uielement_228", "You were gone for:");
    case DoubledProgress:
        return GetTranslation("uielement_607", "You got this much extra progress:");
    case KongregateAdPhoneFlingSkip:
        return GetTranslation("uielement_679", "You skipped:");
    default:
        return GetTranslation("uielement_608", "You got this much progress:");
    }
}

void OfflineProgress::OnAdAvailable(bool available)
{
    // The offer only shows the button; whether it can be pressed follows the ad service's reports.
    At<Button>(WatchAdButton).SetInteractable(available);
}

void OfflineProgress::StopWatchingAds()
{
    AdManager::AdAvailable.RemoveListeners(this);
}

void OfflineProgress::WatchAd()
{
    StopWatchingAds();
    // A new offline report may replace the offer while the ad runs. The copy keeps the times that
    // this ad is to pay for.
    beingDoubled = offered;
    AdManager::ShowAd(AdManager::AdType::DoubleOfflineProgress);
}

namespace
{

void PayDoubledProgress(AdReward&)
{
    // The popup is looked up when the ad pays out, since the scene may have changed; without one
    // nothing is played again.
    if (const Ref<OfflineProgress> report = OfflineProgress::Current())
        report->DoubleOfflineProgress();
}

// The variable exists so that its initializer registers the handler when the program starts.
// Nothing reads it, hence the attribute.
[[maybe_unused]] const bool paysDoubledProgress =
    AdRewards::Register(AdType::DoubleOfflineProgress, &PayDoubledProgress);

// The phone takes the ad's time off its waits, and the report then tells how much of the wait that was.
void PayPhoneFlingSkip(AdReward&)
{
    // The phone must take its skip first, because Init reads Cellphone::TimeSkipped for the
    // duration it displays.
    if (const Ref<Cellphone> phone = Cellphone::Current())
        phone->TimeSkipAd();
    if (const Ref<OfflineProgress> report = OfflineProgress::Current())
        report->Init(0, 0, 0, 0, 0, ProgressReason::KongregateAdPhoneFlingSkip);
}

[[maybe_unused]] const bool paysPhoneFlingSkips = AdRewards::Register(AdType::PhoneFlingsSkip, &PayPhoneFlingSkip);

} // namespace

Ref<OfflineProgress> OfflineProgress::Current()
{
    // Gives null both when there is no hub and when its scene lacks the popup, so callers test the
    // result.
    return GameState::currentState ? GameState::currentState->Find<OfflineProgress>("Popups/Offline Progress")
                                   : nullptr;
}

// The real time away is what is played again, because the boosts of this moment are applied on top of it.
void OfflineProgress::DoubleOfflineProgress()
{
    // Only the two times are passed on; the gains are worked out anew and come back through Init
    // with the doubled reason.
    GameState::currentState->UpdateOfflineProgress(beingDoubled.WallTime, beingDoubled.GameTime, DoubledProgress);
}

void OfflineProgress::OnClose()
{
    // Only hides the popup; unsubscribing and promotions follow from OnDisable.
    GetNode().SetActive(false);
}

void OfflineProgress::OnEnable()
{
    // Subscribed only while the popup is enabled, and undone in OnDisable. Reopening it therefore
    // does not pile up listeners, and the texts follow a language change while it shows.
    Translations::CurrentLanguage.AddListener(this, [this](int) { ShowTexts(); });
}

void OfflineProgress::OnDisable()
{
    // Closing the popup withdraws the ad subscription with it. Promotions follow only when the
    // popup's own active flag is off, as after OnClose; if just a parent was disabled, that flag
    // is still on and none are launched.
    StopWatchingAds();
    Translations::CurrentLanguage.RemoveListeners(this);
    // The popup is also disabled when its scene goes, and that is no time for promotions.
    if (GameState::currentState && GameState::Initialized && !GetNode().ActiveSelf())
        if (const Ref<Promotions> promotions = Promotions::Current())
            promotions->Launch();
}

} // namespace heartwick
