/*
 * Draws the badge of a HUD ad button from the game state's end times and the rules in AdRules.
 * Awake fixes the kind, which Refresh needs to choose the end time. Enabling the button or
 * returning from a pause goes through UpdateNotifications, which draws once straight away and
 * again when the time check answers.
 */
#include "services/ads/AdWatchNotificationController.h"

#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "services/ads/AdRules.h"
#include "services/privacy/PrivacySettings.h"

namespace heartwick
{
namespace
{
using enum AdManager::AdType;

// These must equal the node names in the scene exactly; under another name Awake throws.
constexpr std::pair<std::string_view, AdManager::AdType> Kinds[] = {
    {"Total Income Increase Ad Button", TotalMoneyIncrease},
    {"Speed Boost Ad Button", Add2xBoost},
    {"Skip Time Ad Button", Skip30Minutes},
};
} // namespace

void AdWatchNotificationController::Awake()
{
    const auto kind =
        std::ranges::find(Kinds, GetNode().Name(), &std::pair<std::string_view, AdManager::AdType>::first);
    if (kind == std::end(Kinds))
        throw std::runtime_error("Ad Type Not Found!");
    adType = kind->second;
}

void AdWatchNotificationController::OnEnable()
{
    UpdateNotifications();
}

void AdWatchNotificationController::OnApplicationPause(bool paused)
{
    // Server time runs on while the game is paused, so a cooldown may have ended in the meantime.
    if (!paused)
        UpdateNotifications();
}

// The answer's validity does not matter: without one the cached offset serves.
void AdWatchNotificationController::UpdateNotifications()
{
    // The first refresh shows a badge without waiting for the check, and the second corrects it if
    // the time has changed.
    Refresh();
    Utilities::CheckCachedServerTime({this, [this](bool) { Refresh(); }});
}

void AdWatchNotificationController::Refresh()
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    const DateTime now = Utilities::ServerNow();
    AdRules::Badge badge;
    // Disabled ads hide the badge whatever the cooldowns say. The last branch serves the two kinds
    // with a plain cooldown.
    if (PrivacySettings::AdsDisabled)
        badge = {};
    else if (adType == Add2xBoost)
        badge = AdRules::BoostBadge(now, hub->AdBoost2EndTime, VantrelIntegration::AdsConfig());
    else
        badge =
            AdRules::CooldownBadge(now, adType == Skip30Minutes ? hub->TimeSkip2EndTime : hub->IncreaseIncome2EndTime);
    At("Notification").SetActive(badge.Shown);
    At<Label>("Notification/Text").SetText(badge.Text);
}

} // namespace heartwick
