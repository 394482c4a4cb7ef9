#include "content/backend/VantrelClient.h"
#include "content/backend/VantrelItem.h"
#include "content/integration/ItemRule.h"
#include "content/integration/VantrelIntegration.h"
#include "content/integration/WhenGameReady.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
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
constexpr int StarterPackTimeBlocks = 5;
constexpr int StarterPackDiamonds = 130;
constexpr int StarterPackBoost = 1;

// The grant waits for the back-end's word, which it gives once. After that only the save holds the item's worth.
void ConsumeThen(const InventoryItem& item, std::function<void()> grant)
{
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
    const std::optional<int> perPack = ParseNumber<int>(key.substr(DiamondPrefix.size()));
    if (!perPack || *perPack < 0 || item.Quantity < 0)
        throw std::runtime_error("It names no number of diamonds.");
    const int count = SaturatingMultiply(*perPack, item.Quantity);
    Log::Info("Found {} diamonds in inventory", count);
    ConsumeThen(item, [count] {
        Utilities::AwardDiamonds(count);
        OnDiamondsGranted.Invoke();
    });
}

// The pack's boost doubles as the record that its contents were handed out.
void GrantStarterPack()
{
    AwardItem(ServerItem::StarterPack);
    int& boosts = GameState::currentState->PurchasedSpeedBoosts;
    if (boosts & StarterPackBoost)
        return;
    FreeTime::SetPurchasedTime(SaturatingAdd(FreeTime::PurchasedTime(), StarterPackTimeBlocks));
    boosts |= StarterPackBoost;
    PlayerPrefs::SetInt(FreeTime::PURCHASED_TIME_SAVE_KEY, FreeTime::PurchasedTime());
    Utilities::AwardDiamonds(StarterPackDiamonds);
}

void GrantPreregistration()
{
    if (PlayerPrefs::GetInt(PreregistrationKey) != 0)
        return;
    PlayerPrefs::SetInt(PreregistrationKey, 1);
    GameState::CheckMobilePrereg();
}

// A grant that no feature answers does nothing beyond the record of the item.
template <typename... Arguments>
void Answer(const std::function<void(Arguments...)>& handler, std::type_identity_t<Arguments>... arguments)
{
    if (handler)
        handler(arguments...);
}

void GrantVoices()
{
    AwardItem(ServerItem::FullVoices);
    Answer(Grants.Voices);
}

void RebuildAchievements()
{
    Answer(Grants.Achievements);
}

void GrantNamedBundle(ServerItem item, std::string_view name)
{
    AwardItem(item);
    RebuildAchievements();
    Answer(Grants.Names);
    Log::Info("{} Bundle Awarded in ConsumeVantrelItem", name);
}

void GrantPhoneContact(std::string_view key)
{
    key.remove_suffix(PhoneContactSuffix.size());
    FlingPurchases = FlingPurchases | ParsePhoneFling(key);
    PlayerPrefs::SetLong("VantrelFlingPurchases", static_cast<std::int64_t>(FlingPurchases));
    Answer(Grants.PhoneContact);
    GameState::QueueQuickSave();
}

ItemContext CurrentContext()
{
    return Grants.Context ? Grants.Context() : ItemContext{{}, Universe::PES};
}
} // namespace

void ConsumeVantrelItem(const InventoryItem& item)
{
    const std::string key(LastIdPart(item.ItemId));
    switch (RuleFor(item.ItemId, CurrentContext()))
    {
    case ItemRule::Ignored:
        return;
    case ItemRule::DiamondRefund:
        return ConsumeThen(item, [=] { Utilities::AwardDiamondsPlayerInitiated(item.Quantity, "refund", key); });
    case ItemRule::TokenRefund:
        return ConsumeThen(item, [=] { Answer(Grants.RefundTokens, item.Quantity); });
    case ItemRule::Diamonds:
        return GrantDiamonds(item, key);
    case ItemRule::AdultContent:
        GameState::NSFWAllowed = true;
        return AwardItem(ServerItem::NSFW);
    case ItemRule::StarterPack:
        return GrantStarterPack();
    case ItemRule::EventStoreBundle:
        return AwardItem(ServerItem::PES1StoreBundle);
    case ItemRule::OutfitBundle:
        return Answer(Grants.OutfitBundle, std::string_view(key));
    case ItemRule::Preregistration:
        return GrantPreregistration();
    case ItemRule::Voices:
        return GrantVoices();
    case ItemRule::DatePack:
        AwardItem(ServerItem::RevuvDate);
        return RebuildAchievements();
    case ItemRule::Kitsune:
        return GrantNamedBundle(ServerItem::KitsuneBundle, "Kitsune");
    case ItemRule::Virevidozure:
        return GrantNamedBundle(ServerItem::Virevidozure, "Virevidozure");
    case ItemRule::EventStarterPack:
        return AwardItem(ServerItem::PESStarterPack);
    case ItemRule::EventFinishPack:
        return AwardItem(ServerItem::PESFinishPack);
    case ItemRule::PhoneContact:
        return GrantPhoneContact(key);
    case ItemRule::Outfit:
        return Answer(Grants.Outfit, std::string_view(key));
    case ItemRule::Character:
        return Answer(Grants.Characters, std::string_view(key));
    }
}
} // namespace heartwick::VantrelIntegration
