/*
 * Runs the popup that offers a rewarded ad and shows the diamond bar. Each opening goes through
 * Init, which picks the kind's panel and bar, and then writes the kind's own texts. From then on
 * Update redraws the countdowns, while Watch checks the server's time before it hands the kind to
 * AdManager. The members adType and panelName, set on opening, steer all of this, so a panel must
 * not be addressed before Init.
 */
#include "services/ads/Adwatch.h"
#include "conversations/phone/Cellphone.h"

#include "content/backend/AdsConfig.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/format/Countdown.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/language/Translations.h"
#include "services/ads/AdNames.h"
#include "services/ads/AdRules.h"

namespace heartwick
{
namespace
{
using enum AdManager::AdType;
using Translations::GetTranslation;

constexpr const char* WatchButton = "Dialog/Footer/Watch Button";
constexpr const char* StuckWatchButton = "Dialog/Footer/Stuck Watch Button";
// Init switches these on or off by comparing names, so a panel named in NamesOf must be listed
// here too, or Init does not show it.
constexpr const char* Panels[] = {"Time Skip Panel", "Speed Boost Panel", "Money Increase Panel",
                                  "Phone Flings Skip Panel", "Skip LTE Panel"};

// The phone's count of skip ads left for the open contact.
int PhoneAdsLeft()
{
    const Ref<Cellphone> phone = Cellphone::Current();
    // Without a phone the count is 0, which MayWatch refuses.
    return phone ? phone->AdsAvailable() : 0;
}

const AdsConfig& Config()
{
    return VantrelIntegration::AdsConfig();
}

// Dereferences the game state without a test, so the caller must have checked that there is one.
AdRules::AdCooldowns Cooldowns()
{
    const GameState& hub = *GameState::currentState;
    return {hub.TimeSkip2EndTime, hub.AdBoost2EndTime, hub.IncreaseIncome2EndTime};
}

// Init has to run before the texts, because SetPanelText finds its labels through the panelName
// that Init sets. The texts come as a plain function pointer, so the lambdas cannot capture and
// read the configuration themselves. Without a popup nothing happens.
void OpenOn(AdManager::AdType kind, void (*texts)(Adwatch&))
{
    if (const Ref<Adwatch> popup = Adwatch::Current())
    {
        popup->Init(kind);
        texts(*popup);
    }
}
} // namespace

Ref<Adwatch> Adwatch::Current()
{
    return GameState::currentState ? GameState::currentState->Find<Adwatch>("Popups/Adwatch") : nullptr;
}

void Adwatch::Start()
{
    Trigger& watch = At<Button>(std::string(WatchButton) + "/Button").OnClick;
    // Dropping this object's own listeners first keeps one press from acting twice if Start runs
    // again.
    watch.RemoveListeners(this);
    watch.AddListener(this, [this] { Watch(); });
    Trigger& collect = At<Button>("Dialog/Diamonds/Collect").OnClick;
    collect.RemoveListeners(this);
    collect.AddListener(this, [this] { Collect(); });
}

// Besides answering, this sets the watch button through UpdateAdState. Without a popup the answer
// is false.
bool Adwatch::CheckUpdateAdState()
{
    const Ref<Adwatch> popup = Current();
    return popup && popup->UpdateAdState();
}

// Valid only after Init with a kind that has a panel, since panelName is empty otherwise.
Node& Adwatch::Panel() const
{
    return At("Dialog/" + panelName);
}

void Adwatch::SetPanelText(std::string_view path, const std::string& text) const
{
    Panel().At<Label>(path).SetText(text);
}

void Adwatch::InitSkip()
{
    OpenOn(Skip30Minutes, [](Adwatch& popup) {
        // The amount comes from the configuration, not from the kind's name: a setting of 45 shows
        // "45m".
        const int minutes = Config().SkipAmountInMin;
        popup.SetPanelText("Title/Text Parent/Title",
                           Format(GetTranslation("uielement_225", "{0} Min Time Skip"), minutes));
        popup.SetPanelText("Reward/Bar Parent/Text", Format("{0}m", minutes));
    });
}

void Adwatch::InitBoost()
{
    OpenOn(Add2xBoost, [](Adwatch& popup) {
        const AdsConfig& config = Config();
        popup.SetPanelText("Title/Text Parent/Title",
                           Format(GetTranslation("uielement_54", "x{0} Ad Boost"), config.BoostMultiplier));
        popup.SetPanelText("Title/Text Parent/Description",
                           GetTranslation("uielement_102", config.BoostDescriptionMessage));
        popup.SetPanelText(
            "Reward/Bar Parent/Bottom Text/Text",
            Format(GetTranslation("uielement_539", config.BoostRewardMessage), config.BoostGameSpeedInHours));
        popup.SetPanelText("Reward/Bar Parent/Text", Format("x{0}", config.BoostMultiplier));
    });
}

void Adwatch::InitTotalMoneyIncrease()
{
    OpenOn(TotalMoneyIncrease, [](Adwatch& popup) {
        const AdsConfig& config = Config();
        popup.SetPanelText("Title/Text Parent/Description",
                           GetTranslation("uielement_289", config.IncreaseDescriptionMessage));
        popup.SetPanelText("Reward/Bar Parent/Text", Format("x{0}", config.IncreaseMoneyMultiplier));
        // Refresh writes to this same label, so the text gives way to a countdown while the
        // cooldown runs.
        popup.SetPanelText(
            "Reward/Bar Parent/Bar/Text",
            Format(GetTranslation("uielement_541", "Multiply your money by x{0}"), config.IncreaseMoneyMultiplier));
    });
}

void Adwatch::InitPhoneSkip()
{
    OpenOn(PhoneFlingsSkip, [](Adwatch& popup) {
        const int hours = Config().PhoneMaxSkipTimeInHours;
        popup.SetPanelText("Title/Text Parent/Description",
                           Format(GetTranslation("uielement_542", "Watch an ad to skip {0} hours of time"), hours));
        popup.SetPanelText("Reward/Bar Parent/Text", Format("{0}h", hours));
    });
}

void Adwatch::InitLTESkip1()
{
    OpenOn(SkipLTE1, [](Adwatch& popup) {
        const int minutes = Config().TaskSkipInMinutes;
        popup.SetPanelText("Reward/Bar Parent/Text", Format("{0}m", minutes));
        // Refresh has no case for the event skips, so this text stays as written.
        popup.SetPanelText("Reward/Bar Parent/Bar/Text",
                           Format(GetTranslation("uielement_225", "{0} Min Time Skip"), minutes));
    });
}

void Adwatch::InitLTESkip2()
{
    // Both event skips share a panel, texts and rules, so the first one's setup serves and only
    // the kind is changed afterwards. That kind is what Watch later passes to ShowAd.
    InitLTESkip1();
    if (const Ref<Adwatch> popup = Current())
        popup->adType = SkipLTE2;
}

void Adwatch::Init(AdManager::AdType kind)
{
    adType = kind;
    panelName = std::string(NamesOf(kind).Panel);
    // Clears what the last opening left behind: the stuck button from MaxBoost, and bar pointers
    // into another kind's panel. A null barText makes Refresh and RefreshPhoneText return early.
    At(StuckWatchButton).SetActive(false);
    barText = nullptr;
    barFill = nullptr;
    if (!panelName.empty())
    {
        barText = Panel().Find<Label>("Reward/Bar Parent/Bar/Text");
        if (kind == Add2xBoost)
        {
            barFill = Panel().Find<Image>("Reward/Bar Parent/Bar/Fill");
            Panel().At("Reward/Speed Boost Stuck").SetActive(false);
        }
    }
    // Comes after the bar lookup, because for the phone kind it writes the number of ads left into
    // barText.
    UpdateAdState();
    At(WatchButton).SetActive(true);
    Refresh();
    At("Dialog/Diamonds").SetActive(Universe::Rules().AdsFillDiamondBar);
    for (const char* panel : Panels)
        At(std::string("Dialog/") + panel).SetActive(panel == panelName);
    // The test keeps opening the popup from making the manager.
    if (AdManager::HasInstance())
        ShowDiamonds(AdManager::Instance().Diamonds());
    // The node is switched on after its buttons, panels and bars are set; the kind's own texts
    // follow within the same call from OpenOn.
    GetNode().SetActive(true);
}

bool Adwatch::UpdateAdState()
{
    // The phone text depends on a count and not on the clock, so it is renewed here and not in
    // Refresh.
    if (adType == PhoneFlingsSkip)
        RefreshPhoneText();
    // The game state must be tested first: the && stops there, before Cooldowns would dereference
    // a null one.
    const bool allowed = GameState::currentState &&
                         AdRules::MayWatch(adType, Utilities::ServerNow(), Cooldowns(), Config(), PhoneAdsLeft()) &&
                         AdManager::AdAvailable.Value();
    At<Button>(std::string(WatchButton) + "/Button").SetInteractable(allowed);
    return allowed;
}

// Swaps the watch button for the stuck one; the next Init turns this back.
void Adwatch::MaxBoost()
{
    At("Dialog/Speed Boost Panel/Reward/Speed Boost Stuck").SetActive(true);
    At(StuckWatchButton).SetActive(true);
    At(WatchButton).SetActive(false);
}

void Adwatch::ShowDiamonds(int value)
{
    const int full = AdRules::AdsRequiredForDiamond;
    // The cast comes before the division, since 3 / 4 in whole numbers would be 0; a value of 3
    // fills 0.75 of the bar. At 4 the active collect button replaces the inactive one.
    At<Image>("Dialog/Diamonds/Bar/Fill").SetFillAmount(static_cast<float>(value) / full);
    At<Label>("Dialog/Diamonds/Bar/Text").SetText(Format("{0} / {1}", value, full));
    At("Dialog/Diamonds/Collect").SetActive(value >= full);
    At("Dialog/Diamonds/Collect Inactive").SetActive(value < full);
}

void Adwatch::Update()
{
    // Only texts and bars follow the clock here; the watch button changes through UpdateAdState.
    Refresh();
    Utilities::CheckCachedServerTime();
}

void Adwatch::Refresh()
{
    if (!GameState::currentState || !barText)
        return;
    GameState& hub = *GameState::currentState;
    const AdsConfig& config = Config();
    const DateTime now = Utilities::ServerNow();
    switch (adType)
    {
    case Skip30Minutes: {
        const TimeSpan remaining = hub.TimeSkip2EndTime - now;
        // A remaining time of exactly zero still shows the countdown.
        barText->SetText(remaining >= TimeSpan{} ? Format(GetTranslation("uielement_540", "Skip again in: {0}"),
                                                          Utilities::CreateCountdownDay(remaining))
                                                 : Format(GetTranslation("uielement_244", "Time Skip {0} minutes!"),
                                                          config.SkipAmountInMin));
        break;
    }
    case TotalMoneyIncrease: {
        const TimeSpan remaining = hub.IncreaseIncome2EndTime - now;
        const bool cooling = remaining >= TimeSpan{};
        barText->SetText(cooling ? Format(GetTranslation("uielement_544", "Available again in: {0}"),
                                          Utilities::CreateCountdownDay(remaining))
                                 : Format(GetTranslation("uielement_541", "Multiply your money by x{0}"),
                                          config.IncreaseMoneyMultiplier));
        if (AdManager::HasInstance())
        {
            // The capped panel waits until the cooldown is over, because the countdown label lies
            // under "Reward" and would be hidden with it.
            const bool capped = !cooling && !AdManager::CanIncreaseMoney();
            Panel().At("Reward").SetActive(!capped);
            Panel().At("Capped Reward").SetActive(capped);
        }
        break;
    }
    case Add2xBoost: {
        // Drawing also writes to the game state: a boost stored 30 hours ahead under a cap of 24
        // is cut to 24, which keeps the bar's fraction at 1 or below.
        hub.AdBoost2EndTime = AdRules::CutBoost(now, hub.AdBoost2EndTime, config);
        const TimeSpan remaining = hub.AdBoost2EndTime - now;
        const bool running = remaining >= TimeSpan{};
        barText->SetText(running ? Utilities::CreateCountdownDay(remaining)
                                 : GetTranslation("uielement_543", "No current boost"));
        // Six hours left under a cap of 24 give 21600 / 86400, a quarter of the bar.
        if (barFill)
            barFill->SetFillAmount(
                running ? static_cast<float>(remaining.TotalSeconds() / (config.BoostMaxInHours * 3600.0)) : 0);
        break;
    }
    default:
        break;
    }
}

void Adwatch::RefreshPhoneText()
{
    if (!barText)
        return;
    const int left = PhoneAdsLeft();
    // When no ad is ready, the text says so even if the phone still has skips left. Zero is
    // handled here, which leaves the next branch the singular.
    if (!AdManager::AdAvailable.Value() || left == 0)
        barText->SetText(GetTranslation("ads_no_ads_available", "No ads available"));
    else if (left < 2)
        barText->SetText(GetTranslation("uielement_546", "1 ad available"));
    else
        barText->SetText(Format(GetTranslation("uielement_545", "{0} ads available"), left));
}

void Adwatch::Watch()
{
    // The button goes off before the check, whose answer may come later, so a second press cannot
    // ask for another ad meanwhile.
    At<Button>(std::string(WatchButton) + "/Button").SetInteractable(false);
    // The callback ignores the check's flag and lets UpdateAdState judge again with the time now
    // known. That also sets the button anew, so a refused watch leaves it off.
    Utilities::CheckCachedServerTime({this, [this](bool) {
                                          if (UpdateAdState())
                                              AdManager::ShowAd(adType);
                                      }});
}

void Adwatch::Collect()
{
    AdManager::CollectDiamond();
    // The particles are decoration; a popup without them still collects.
    if (const Ref<ParticleSystem> particles = Find<ParticleSystem>("Diamond System"))
        particles->Play();
}

} // namespace heartwick
