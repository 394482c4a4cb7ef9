/*
 * Turns a product paid for with real money into what the player gets.
 * Store2::GrantRealMoneyPurchase is the way in: it reports the payment, asks SoldGrant which
 * ItemRule the product falls under and picks the helper for that rule. Helpers that give a rule's
 * grant pass through GiveBoughtGrant, which attaches the active event and the product id, while
 * outfit bundles and single characters go to VantrelIntegration directly. SaveGrant then stores
 * the outcome in one place, so the helpers need not save the items themselves.
 */
#include "store/Store2.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/ItemGrant.h"
#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "platform/Config.h"
#include "presentation/events/PesManager.h"
#include "progression/goals/StrongFinish.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "romance/models/BoyModel.h"
#include "romance/screen/Girls.h"
#include "services/attribution/EventForwarders.h"
#include "store/page/Downloads.h"
#include "store/page/StorePath.h"
#include "store/purchases/Effects.h"
#include "store/purchases/SoldGrant.h"

namespace heartwick
{
namespace
{

constexpr std::string_view StoreBundleType = "store_bundle";

// Both trackers hear of each payment, whatever the product turns out to grant, because the caller
// reports before it looks the product up.
void ReportPurchase(const VantrelItem& item, float revenue, const std::string& currency)
{
    if (PlayerPrefs::GetInt("GameStatePurchased") == 0)
    {
        // The flag makes the first-purchase event a one-time matter: once it is 1, later payments
        // queue only the two purchase records.
        PlayerPrefs::SetInt("GameStatePurchased", 1);
        AdjustEventManager::QueueEvent("adjust." + platform::GetConfig().FirstPurchaseToken);
    }
    FacebookEventManager::QueuePurchase(revenue, currency, item.Id);
    AdjustEventManager::QueuePurchase(revenue, currency, item.Id);
}

// An empty id stands for no active event, so packs can also be granted outside one.
std::string ActiveEventId()
{
    return PesManager::ActivePES ? PesManager::ActivePES->Id : std::string();
}

void GiveBoughtGrant(const ItemGrant& grant, std::string type, const VantrelItem& item)
{
    GiveGrant(grant, ActiveEventId(), GrantSource{std::move(type), item.Id});
}

// Consumes one extra item of a pack, then stores the state of the girl it belongs to. Only her
// name is lowercased, so the id must already be lowercase: for a girl shown as "Anna", a last id
// part of "anna_outfit" matches. The search ends at the first match, and an id that names no
// active girl is still consumed.
void GrantExtraItem(const std::string& id)
{
    Log::Guard(id, [&] { VantrelIntegration::ConsumeVantrelItem({.ItemId = id}); });
    for (const Ref<Girl>& girl : Girl::ActiveGirls)
        if (girl && Contains(LastIdPart(id), ToLower(Utilities::ToFriendlyString(girl->GetGirlName()))))
        {
            girl->StoreState();
            return;
        }
}

void GrantDiamondPack(const VantrelItem& item)
{
    ItemGrant grant = GrantOf(ItemRule::Diamonds);
    // The amount comes from the product, not from the rule, so one rule serves packs of every
    // size.
    grant.Diamonds = item.Diamonds();
    GiveBoughtGrant(grant, std::string(StoreBundleType), item);
    ThankPlayer();
    if (item.GrantsAdditionalItems())
        for (const std::string& id : item.Metadata->AdditionalItems)
            GrantExtraItem(id);
}

void GrantStarterPack(const VantrelItem& item)
{
    GiveBoughtGrant(GrantOf(ItemRule::StarterPack), std::string(StoreBundleType), item);
    GameState::currentState->At(StorePath::StarterPack).SetActive(false);
    ThankPlayer();
}

// The buyer wants to hear them, so they are switched on, which the inventory's copy leaves to the settings.
void GrantFullVoices(const VantrelItem& item)
{
    Settings::Data settings = Settings::GetData();
    settings.FullVoicesEnabled = true;
    Settings::SetData(settings);
    GiveBoughtGrant(GrantOf(ItemRule::Voices), std::string(StoreBundleType), item);
    Girls::Current()->StoreState();
    ThankPlayer();
    Settings::SaveState();
}

void GrantEventStarterPack(const VantrelItem& item)
{
    // The source type here is the event's own starter pack id instead of the general bundle type,
    // so an event must be active when this runs.
    GiveBoughtGrant(GrantOf(ItemRule::EventStarterPack), PesManager::ActivePES->StarterpackItemId, item);
    ThankPlayer(true);
}

void GrantEventFinishPack(const VantrelItem& item, const Node& storePage)
{
    const ItemGrant& grant = GrantOf(ItemRule::EventFinishPack);
    GiveBoughtGrant(grant, std::string(StoreBundleType), item);
    if (grant.Multipliers)
    {
        // The loops run over copies of the active lists, so a change to a list during the calls
        // cannot upset the iteration.
        for (const Ref<Job2>& job : std::vector(Job2::ActiveJobs))
            job->AddMultiplierSilent();
        for (const Ref<Hobby2>& hobby : std::vector(Hobby2::ActiveHobbies))
            hobby->AddMultiplierSilent();
    }
    // The skips are written before the panel is refreshed, and they are kept even when the page
    // holds no such panel.
    PlayerPrefs::SetInt("StrongFinish", grant.FinishSkips);
    if (const Ref<StrongFinish> panel = storePage.GetInChildren<StrongFinish>(true))
        panel->UpdateState();
    ThankPlayer(true);
}

// A pack whose content unlocks by the owned item alone.
void GrantContentPack(ItemRule rule, const VantrelItem& item)
{
    GiveBoughtGrant(GrantOf(rule), std::string(StoreBundleType), item);
    ThankPlayer();
}

// The inventory's copy waits for the start's check of who is unlocked; this one comes in the middle of the game.
void GrantCharacterPack(ItemRule rule, const VantrelItem& item)
{
    GrantContentPack(rule, item);
    Girls::Current()->CheckUnlockGirls();
}

// The key is the last part of the product id. The grant takes it whole, while the download wants
// it without the word "bundle": "kimonobundle" is prefetched as "kimono".
void GrantOutfitBundle(const std::string& key)
{
    VantrelIntegration::Grants.OutfitBundle(key);
    ThankPlayer();
    PrefetchOutfitBundle(ReplaceAll(key, "bundle", ""));
}

// An id that matches no character ends here without an award or a welcome; the caller still goes
// on to save.
void GrantSingleCharacter(const VantrelItem& item)
{
    const BoyModel* boy = SoldCharacter(item.Id);
    if (!boy)
        return;
    VantrelIntegration::AwardItem(ServerItemNamed(boy->Name));
    if (boy->GirlName == GirlName::Ruvo)
        GameState::currentState->At("Popups/Speed Dating Info").SetActive(true);
    WelcomeCharacter(boy->GirlName);
}

// Money was paid, so this goes to disk at once and in one piece.
void SaveGrant()
{
    VantrelIntegration::SaveItems();
    if (!VantrelIntegration::Promotion.empty())
    {
        // The promotion is remembered both in memory and in the preferences, and only while one is
        // running, so an ordinary purchase leaves the last remembered one alone.
        GameState::LatestPromotionPurchase = GameState::SaleString;
        PlayerPrefs::SetString("LatestPromotionPurchase", GameState::SaleString);
    }
    GameState::currentState->StoreState();
    // This follows the writes above, so that the promotion string is part of what reaches the
    // disk.
    PlayerPrefs::Save();
    GameState::QueueQuickSave();
}

} // namespace

void Store2::GrantRealMoneyPurchase(const VantrelItem& universeItem, float revenue, const std::string& currency)
{
    ReportPurchase(universeItem, revenue, currency);
    const std::optional<ItemRule> sold = SoldGrant(universeItem, VantrelIntegration::ItemContextNow());
    if (!sold)
        Log::Error("The product {} was paid for, and grants nothing.", universeItem.Id);
    // A product without a rule becomes Ignored, which grants nothing but still runs through the
    // save below. The switch has no default, so a compiler that checks enum switches can point out
    // a newly added rule.
    switch (const ItemRule rule = sold.value_or(ItemRule::Ignored))
    {
    case ItemRule::Diamonds:
        GrantDiamondPack(universeItem);
        UpdateDiamonds();
        break;
    case ItemRule::StarterPack:
        GrantStarterPack(universeItem);
        break;
    case ItemRule::EventStoreBundle:
        GiveBoughtGrant(GrantOf(rule), std::string(StoreBundleType), universeItem);
        OnPesBundleStateUpdated.Invoke();
        ThankPlayer();
        break;
    case ItemRule::Voices:
        GrantFullVoices(universeItem);
        break;
    case ItemRule::EventStarterPack:
        // This pack is given once. If its record is already owned, the method ends at once, with
        // no second grant, no thanks and no save.
        if (VantrelIntegration::HasItem(*GrantOf(rule).Record))
            return;
        GrantEventStarterPack(universeItem);
        break;
    case ItemRule::EventFinishPack:
        // The same once-only rule matters here because the grant can add multipliers to every
        // active job and hobby, and a repeat would add them again.
        if (VantrelIntegration::HasItem(*GrantOf(rule).Record))
            return;
        GrantEventFinishPack(universeItem, GetNode());
        break;
    case ItemRule::DatePack:
        GrantContentPack(rule, universeItem);
        break;
    case ItemRule::Kitsune:
    case ItemRule::Virevidozure:
        GrantCharacterPack(rule, universeItem);
        break;
    case ItemRule::OutfitBundle:
        GrantOutfitBundle(std::string(LastIdPart(universeItem.Id)));
        break;
    case ItemRule::Character:
        GrantSingleCharacter(universeItem);
        break;
    // None of these is sold for money: SoldGrant gives none of them.
    case ItemRule::Ignored:
    case ItemRule::DiamondRefund:
    case ItemRule::TokenRefund:
    case ItemRule::AdultContent:
    case ItemRule::Preregistration:
    case ItemRule::PhoneContact:
    case ItemRule::Outfit:
        break;
    }
    SaveGrant();
    Girl::InitDeeplinking();
    UpdateUI();
}

} // namespace heartwick
