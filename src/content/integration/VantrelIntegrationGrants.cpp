/*
 * Turns one inventory item into what it gives the player. ConsumeVantrelItem finds the item's rule
 * and either applies a fixed grant, asks the feature behind Grants, or goes through ConsumeThen
 * for diamonds and refunds, which the back-end must use up first. The inventory is applied again
 * and again, so the other grants have to bear repetition: they set records and flags, or check
 * whether they were given before. An item that grants nothing is logged and answered with false.
 */
#include "content/backend/SkippedItem.h"
#include "content/backend/VantrelClient.h"
#include "content/backend/VantrelItem.h"
#include "content/integration/ItemGrant.h"
#include "content/integration/VantrelIntegration.h"
#include "content/integration/WhenGameReady.h"
#include "core/data/Universe.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"

namespace heartwick::VantrelIntegration
{
namespace
{
constexpr std::string_view DiamondPrefix = "diamond";
constexpr std::string_view PhoneContactSuffix = "pf";
constexpr std::string_view PreregistrationKey = "MobileAwardedPrereg";

// The grant waits for the back-end's word, which it gives once. After that only the save holds the item's worth.
void ConsumeThen(const InventoryItem& item, std::function<void()> grant)
{
    // The reply may come after the caller has returned, so the grant is held by value. On an error
    // nothing is given.
    const auto onConsumed = [grant](const ConsumeUserItemResponse& reply) {
        if (!reply.Error)
            WhenGameReady([grant] {
                GameState::QueueQuickSave();
                grant();
            });
    };
    VantrelClient::Instance().ConsumeUserItem({{}, item.ItemId, item.Quantity}, {Static, onConsumed});
}

void GrantDiamonds(const InventoryItem& item, std::string_view key)
{
    // The number follows the prefix: "diamond500" gives 500, and a quantity of 3 makes 1500. A key
    // without a usable number throws before anything is consumed, and ApplyAll logs it.
    const std::optional<int> perPack = ParseNumber<int>(key.substr(DiamondPrefix.size()));
    if (!perPack || *perPack < 0)
        throw std::runtime_error("It names no number of diamonds.");
    // A copy, because the amount differs from item to item.
    ItemGrant grant = GrantOf(ItemRule::Diamonds);
    grant.Diamonds = SaturatingMultiply(*perPack, item.Quantity);
    Log::Info("Found {} diamonds in inventory", grant.Diamonds);
    ConsumeThen(item, [grant] {
        GiveGrant(grant, {}, std::nullopt);
        OnDiamondsGranted.Invoke();
    });
}

// The pack's boost doubles as the record that its contents were handed out.
void GrantStarterPack()
{
    const ItemGrant& grant = GrantOf(ItemRule::StarterPack);
    // ReplaceInventory clears all records before it applies the items, so a pack whose contents
    // were already given still has to be recorded anew.
    if (GameState::currentState->PurchasedSpeedBoosts & grant.Boost)
        return AwardItem(*grant.Record);
    GiveGrant(grant, {}, std::nullopt);
}

void GrantPreregistration()
{
    // The item stays in the inventory and is met on each read; this flag limits the reward to one
    // payment.
    if (PlayerPrefs::GetInt(PreregistrationKey) != 0)
        return;
    PlayerPrefs::SetInt(PreregistrationKey, 1);
    AwardMobilePreregistration();
}

void GrantPhoneContact(std::string_view key)
{
    // Leaves the contact's own part of the key. The key must be at least as long as the suffix,
    // since remove_suffix does not check.
    key.remove_suffix(PhoneContactSuffix.size());
    // Adds to the purchases already known, so several contact items build up one set of flags.
    FlingPurchases = FlingPurchases | ParsePhoneFling(key);
    PlayerPrefs::SetLong("VantrelFlingPurchases", static_cast<std::int64_t>(FlingPurchases));
    Grants.PhoneContact();
    GameState::QueueQuickSave();
}
} // namespace

ItemContext ItemContextNow()
{
    return Grants.Context();
}

bool ConsumeVantrelItem(const InventoryItem& item)
{
    const ItemContext context = ItemContextNow();
    // An item of ours that cannot be taken in this context counts as granting, so ApplyCache does
    // not treat it as worthless.
    if (!InventoryTakes(item.ItemId, context))
        return IsOurItem(item.ItemId);
    // An owned string, because the refund's callback below copies it and runs after this call.
    const std::string key(LastIdPart(item.ItemId));
    const ItemRule rule = RuleFor(item.ItemId, context);
    const auto skip = [&](std::string_view why) {
        LogSkippedItem(item.ItemId, why);
        return false;
    };
    // Checked ahead of the switch, so that no request to consume zero items is sent.
    if (GrantsByCount(rule) && item.Quantity <= 0)
        return skip(fmt::format("A count of {} grants nothing.", item.Quantity));
    switch (rule)
    {
    case ItemRule::Ignored:
        return skip("It has no key.");
    case ItemRule::DiamondRefund:
        ConsumeThen(item, [=] { Utilities::AwardDiamondsPlayerInitiated(item.Quantity, "refund", key); });
        break;
    case ItemRule::TokenRefund:
        ConsumeThen(item, [=] { Grants.RefundTokens(item.Quantity); });
        break;
    case ItemRule::Diamonds:
        GrantDiamonds(item, key);
        break;
    case ItemRule::AdultContent:
        // ReplaceInventory has reset this flag, so the item must raise it on each pass; ApplyCache
        // looks at it once all items are through.
        GameState::NSFWAllowed = true;
        GiveGrant(GrantOf(rule), {}, std::nullopt);
        break;
    case ItemRule::StarterPack:
        GrantStarterPack();
        break;
    case ItemRule::OutfitBundle:
        return Grants.OutfitBundle(key) || skip("It names no outfit bundle.");
    case ItemRule::Preregistration:
        GrantPreregistration();
        break;
    case ItemRule::EventStoreBundle:
    case ItemRule::Voices:
    case ItemRule::DatePack:
    case ItemRule::Kitsune:
    case ItemRule::Virevidozure:
        GiveGrant(GrantOf(rule), {}, std::nullopt);
        break;
    // Their contents are handed out once inside their event, which the record tells that they were bought.
    case ItemRule::EventStarterPack:
    case ItemRule::EventFinishPack:
        AwardItem(*GrantOf(rule).Record);
        break;
    case ItemRule::PhoneContact:
        GrantPhoneContact(key);
        break;
    case ItemRule::Outfit:
        return Grants.Outfit(key) || skip("It names no outfit.");
    case ItemRule::Character:
        return Grants.Characters(key) || skip(fmt::format("No rule knows the key \"{}\".", key));
    }
    // For diamonds and refunds this means that the request was sent, not yet that the back-end
    // agreed.
    return true;
}
} // namespace heartwick::VantrelIntegration
