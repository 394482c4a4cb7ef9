/*
 * Settles when the starter pack's offer ends and keeps its listing, button and popup in step with
 * that. A login outside an event sets the shared end time; Update then goes through CountDown,
 * which rewrites the time left about once a second. Owning the pack or running out of time leads
 * to Withdraw, which hides the offer. Purchase is separate from this cycle and picks the pack to
 * buy by whether an event is active.
 */
#include "store/offers/StarterPack.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/format/Countdown.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/SavedDate.h"
#include "core/time/ServerClock.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/Translations.h"
#include "romance/screen/Girls.h"
#include "store/Store2.h"
#include "store/page/StorePath.h"

namespace heartwick
{
namespace
{

constexpr int OfferDays = 3;
constexpr float HighestUnwarnedMultiplier = 16;
constexpr std::string_view CreatedKey = "GameStateCreated";

// The first call stores the server's time under CreatedKey and queues a save. Later calls reuse
// the stored value, so an offer begun on 10 May ends on 13 May however often the player logs in.
DateTime SettleEndTime()
{
    if (PlayerPrefs::GetLong(CreatedKey, 0, true) == 0)
    {
        PlayerPrefs::SetLong(CreatedKey, SavedDate::ToBinary(Utilities::ServerNow()), true);
        GameState::QueueSave();
    }
    const DateTime created = SavedDate::FromBinary(PlayerPrefs::GetLong(CreatedKey, 0, true));
    // A stored number beyond the calendar ends the offer, rather than making it last for ever.
    return created.Ticks == DateTime::MaxTicks ? DateTime::FromDate(2020, 1, 1) : created.AddDays(OfferDays);
}

Node& Listing()
{
    return GameState::currentState->At(StorePath::StarterPack);
}

} // namespace

void StarterPack::Start()
{
    VantrelClient::Instance().OnVantrelLogin.AddListener(this, &StarterPack::OnLogin);
}

void StarterPack::OnLogin(const LoginResponse& login)
{
    if (!login.Error && VantrelClient::VantrelId != 0 && !Universe::PES)
        Utilities::CheckCachedServerTime({this, [](bool) { endTime = SettleEndTime(); }});
}

void StarterPack::Update()
{
    if (!VantrelClient::LoggedIn)
        return;
    if (VantrelIntegration::HasItem(ServerItem::StarterPack))
        Withdraw();
    else if (!Utilities::TimeRequested() && Store2::BundleEndingWith(".starterpack"))
        Utilities::CheckCachedServerTime({this, &StarterPack::CountDown});
}

void StarterPack::CountDown(bool validTime)
{
    if (!endTime || !validTime)
        return;
    if (Universe::PES)
        GetNode().SetActive(false);
    tick += Clock::DeltaTime();
    if (tick <= 1)
        return;
    // Subtracting keeps the remainder, 1.02 becoming 0.02, so the refreshes don't fall behind over
    // time.
    tick -= 1;
    const TimeSpan left = *endTime - Utilities::ServerNow();
    if (left < TimeSpan{})
        Withdraw();
    else
        ShowTimeLeft(Utilities::CreateCountdownDay(left));
}

void StarterPack::ShowTimeLeft(const std::string& timeLeft)
{
    Listing().SetActive(true);
    // The button follows the Girls node's own active flag, which may have changed since the last
    // refresh.
    At("Button").SetActive(Girls::Current()->GetNode().ActiveSelf());
    At<Label>("Button/Text").SetText(timeLeft);
    const std::string expiry =
        Format(Translations::GetTranslation("store_offer_expires", "Offer Expires in: {0}"), timeLeft);
    At<Label>("/Popups/Starter Pack/Dialog/Expiration/Text").SetText(expiry);
    Listing().At<Label>("Expiration").SetText(expiry);
}

void StarterPack::Withdraw()
{
    Listing().SetActive(false);
    At("/Popups/Starter Pack").SetActive(false);
    GetNode().SetActive(false);
}

void StarterPack::OnDisable()
{
    At("Button").SetActive(false);
}

void StarterPack::Purchase(bool skipMultiplierCheck)
{
    if (!Store2::BundleItems())
        return;
    // A multiplier of exactly 16 passes; only a higher one warns. The popup is set either way, so
    // a second call that skips the check also closes the warning.
    const bool warn = Universe::Rules().WarnsAboveMultiplier && !skipMultiplierCheck &&
                      GameState::PurchasedMultiplier() > HighestUnwarnedMultiplier;
    At("/Popups/Max Speed Boost").SetActive(warn);
    if (warn)
        return;
    At("/Popups/Starter Pack").SetActive(false);
    const bool inEvent = Universe::PES && PesManager::ActivePES;
    // Inside an event the id's ending comes from the active event. If no item matches, nothing is
    // bought.
    if (const VantrelItem* item =
            Store2::BundleEndingWith(inEvent ? "." + PesManager::ActivePES->StarterpackItemId : ".starterpack"))
        Store2::Current()->PurchaseWithRealMoney(*item);
}

} // namespace heartwick
