/*
 * Carries out purchases made with diamonds, and the follow-up steps some of them need.
 * PurchaseItem asks for confirmation, OnConfirmDiamond runs once that is given, and ApplyPurchase
 * picks the effect by PurchaseType. Character bundles go on to GrantCharacter, which either awards
 * a server item or marks events as completed. Two effects reach beyond the purchase itself:
 * Timelord leaves a pending mark in the preferences that UseTimelordSkip later redeems, and
 * AwardVantrelItem finishes only when the back-end replies.
 */
#include "store/Store2.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "content/packages/DownloadContent.h"
#include "conversations/phone/Cellphone.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "platform/Config.h"
#include "presentation/screens/PurchasePopups.h"
#include "presentation/sound/Audio.h"
#include "presentation/toasts/Notifications.h"
#include "progression/events/TaskManager.h"
#include "romance/OutfitGrants.h"
#include "romance/character/Girl.h"
#include "store/ResetPage.h"
#include "store/page/BundleListings.h"
#include "store/page/Downloads.h"
#include "store/page/SpecialOffers.h"
#include "store/page/StorePath.h"
#include "store/purchases/Effects.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

constexpr int TimedBoostHours = 48;
constexpr int TimelordTimeBlocks = 15;
constexpr float SecondsPerHour = 3600;
// Seven days in seconds: 7 * 24 * 3600 = 604800.
constexpr float TimelordSkipSeconds = 7 * 24 * SecondsPerHour;

// Gives the position of a purchase within its tiers, counted from 0: the first tier gives 0 and
// the enumerator after it 1. This relies on the tiers of one kind standing next to each other, in
// order, in PurchaseType.
int SizeOf(PurchaseType type, const SpecialOffers::Tiers& tiers)
{
    return static_cast<int>(type) - static_cast<int>(tiers.First);
}

// Pays out the pending prestige without a reset. With a multiplier of 3 and 2 pending the new
// value is 5, unless MaximumPrestige is lower and caps it. The game, the preferences and the reset
// page are all brought to the same value.
void SkipPrestigeReset()
{
    GameState& game = *GameState::currentState;
    const float multiplier =
        std::min(GameState::MaximumPrestige, game.TimeMultiplier.Value() + game.PendingPrestige.Value());
    game.TimeMultiplier.Set(multiplier);
    PlayerPrefs::SetFloat("TimeMultiplier", multiplier);
    game.At<ResetPage>("Reset").UpdateSpeedBoost();
}

// Moves the game forward as if the player had been away: 4 hours become 14400 seconds of progress.
// The phone is told separately and is passed over when there is none.
void SkipHours(int hours)
{
    const float seconds = static_cast<float>(hours) * SecondsPerHour;
    GameState::currentState->UpdateOfflineProgress(seconds, seconds, ProgressReason::Timeskip);
    if (const Ref<Cellphone> phone = Cellphone::Current())
        phone->TimeSkip(seconds);
}

} // namespace

void Store2::PurchaseItem(PurchaseType purchaseType, int cost, int quantity)
{
    Audio::Current()->PlayOnce(AudioFile::Click2);
    // These two bundles are refused without a login, before the player is asked to confirm
    // anything.
    const bool needsLogin = purchaseType == PurchaseType::HalloweenBundle || purchaseType == PurchaseType::BoxersBundle;
    if (needsLogin && !VantrelClient::LoggedIn)
    {
        ShowPurchaseErrorPopup();
        return;
    }
    // Nothing is applied yet. The type and quantity are copied into the callback, since it can run
    // after this call has returned.
    PurchasePopups::Confirm(cost, {this, [=, this] { OnConfirmDiamond(purchaseType, quantity); }},
                            {.ItemType = "store_bundle", .ItemId = std::string(EnumName(purchaseType))});
}

// Charges nothing itself, so whoever calls it must have settled the price. The effect comes before
// the save is queued, so that the save can include it.
void Store2::OnConfirmDiamond(PurchaseType purchaseType, int quantity)
{
    ApplyPurchase(purchaseType, quantity);
    GameState::Purchases |= Bit32(static_cast<int>(purchaseType));
    GameState::QueueQuickSave();
    Girl::InitDeeplinking();
    UpdateUI();
}

void Store2::ApplyPurchase(PurchaseType purchaseType, int quantity)
{
    using enum PurchaseType;
    // clang-format off
    switch (purchaseType)
    {
    case TimeblockSmall: case TimeblockMedium: case TimeblockLarge:
        FreeTime::AddPurchasedTime(quantity);
        break;
    case SkipReset:
        SkipPrestigeReset();
        break;
    case SpeedBoostSmall: case SpeedBoostMedium: case SpeedBoostLarge:
        // The tier's position selects the bit, so each size of speed boost has its own and they
        // can be owned side by side.
        AddPermanentBoost(Bit32(SizeOf(purchaseType, SpecialOffers::SpeedBoosts)));
        break;
    case Consumable2: case Consumable4: case Consumable8:
        // The end time is replaced, not extended: buying the same boost with 10 hours left makes
        // it end 48 hours from now, not 58.
        TimedBoostEnd(SizeOf(purchaseType, SpecialOffers::TimedBoosts)) = Clock::UtcNow().AddHours(TimedBoostHours);
        break;
    case TimeSkipSmall: case TimeSkipMedium: case TimeSkipLarge:
        SkipHours(quantity);
        break;
    case Timelord:
        AddPermanentBoost(BoostBit::Times8);
        FreeTime::AddPurchasedTime(TimelordTimeBlocks);
        // The boost and the time blocks are given now, but the seven-day skip waits under this key
        // until UseTimelordSkip runs.
        PlayerPrefs::SetInt(PendingTimelordKey, 1);
        break;
    case RurBundle: case VudevoBundle: case SethBundle: case VezuzBundle: case RizevBundle: case AceBundle:
        GrantCharacter(purchaseType);
        break;
    case HalloweenBundle: case BoxersBundle: case KigurumiBundle: case ButlerBundle: case SummerBundle:
    case RPGBundle: case MasqueradeBundle: case KimonoBundle: case PirateBundle:
        CompleteOutfitBundle(GetOutfitBundleName(purchaseType));
        break;
    case JumpFourHours: case Jump1Day: case Jump7Day: case HybridBundle:
        break;
    }
    // clang-format on
}

void Store2::CompleteOutfitBundle(const std::string& bundleSpriteKey)
{
    DressForBundle(bundleSpriteKey);
    ThankPlayer();
    PrefetchOutfitBundle(bundleSpriteKey);
}

// Gives a character by one of two routes, chosen by his GirlType, and welcomes him either way.
void Store2::GrantCharacter(PurchaseType purchaseType)
{
    const std::string_view name = BundleSubject(purchaseType);
    const GirlName girl = Utilities::GetGirlFromString(name);
    const BoyModel& boy = Universe::Boys()[BoyIdOf(girl)];
    VantrelClient::Instance().AddApiCount(std::string(EnumName(purchaseType)));

    if (boy.GirlType == GirlType::MobileEdgeCase)
    {
        VantrelIntegration::AwardItem(ServerItemNamed(name));
        // No popup is asked for on failure, and a cost of -1 means that no diamonds are handed
        // back, since only a cost above 0 is refunded.
        AwardVantrelItem(purchaseType, false, -1);
        VantrelIntegration::SaveItems();
    }
    else
    {
        // He counts as won in his two events: one for him, one for his outfits.
        TaskManager::SetCompletedEventBit(boy.LowestEquivalentNewGirlEvent);
        TaskManager::SetCompletedEventBit(boy.LowestEquivalentNewGirlEvent + 1);
        VantrelIntegration::MarkLTEComplete(TaskManager::CompletedEvents);
    }
    WelcomeCharacter(girl);
    TaskManager::Current()->StoreState();
}

// The outcome arrives in the reply, so the arguments are copied into it. An item that was already
// awarded counts as neither success nor failure: neither callback runs, nothing is shown and
// nothing is refunded.
void Store2::AwardVantrelItem(PurchaseType purchaseType, bool showPopupOnFail, int diamondCost, Callback<> onSuccess,
                              Callback<> onFail)
{
    const auto onReply = [=, this](const VantrelResponse& reply) {
        if (!reply.Error)
        {
            onSuccess();
            DisableBundles();
            // The thanks wait for the download to complete, as the bundle's content has to arrive
            // first.
            At<DownloadContent>("/Popups/Download Content Popup").OnDownloadComplete.emplace_back(this, [] {
                ThankPlayer();
            });
        }
        else if (!reply.FailedWith(VantrelError::DurableItemAlreadyAwarded))
        {
            Notifications::AddNotification(
                Notifications::NotificationType::Message,
                "There was a problem adding the purchased bundle to your inventory.  Please contact " +
                    platform::GetConfig().SupportEmail,
                "uielement_569");
            onFail();
            if (showPopupOnFail)
                ShowPurchaseErrorPopup();
            // Gives back what was paid when the award failed; a cost of 0 or less marks a purchase
            // with nothing to return.
            if (diamondCost > 0)
            {
                Utilities::AwardDiamonds(diamondCost);
                UpdateDiamonds();
            }
        }
    };
    VantrelClient::Instance().AwardPurchasedItem(EnumName(purchaseType), {this, onReply});
}

void Store2::UseTimelordSkip()
{
    if (PlayerPrefs::GetInt(PendingTimelordKey) != 1)
        return;
    // The mark is removed before the time is skipped, so a second call finds nothing pending and
    // one purchase gives one skip.
    PlayerPrefs::DeleteKey(PendingTimelordKey);
    GameState::currentState->UpdateOfflineProgress(TimelordSkipSeconds, TimelordSkipSeconds, ProgressReason::Timelord);
    GameState::currentState->StoreState();
    GameState::QueueSave();
    bundleListings->UpdateTimelord();
}

// Hands over the tutorial's time blocks by calling OnConfirmDiamond directly, so there is no
// confirmation and no price. The state is set to 0 on the first call, which keeps a second press
// from granting again.
void Store2::BuyTutorialTimeBlocks()
{
    if (std::exchange(IntroScreen::TimeblockTutorialState, 0) != 1)
        return;
    // The amount is that of the last time block offer, so the list must not be empty; the type
    // decides only the effect and the purchase bit.
    OnConfirmDiamond(PurchaseType::TimeblockMedium, static_cast<int>(SpecialOffers::TimeBlocks.Offers.back().Quantity));
    At("/Popups/Confirm Tutorial Purchase").SetActive(false);
    At(StorePath::TutorialTab).SetActive(false);
    IntroScreen::Current()->TimeBlockGiftComplete();
}

} // namespace heartwick
