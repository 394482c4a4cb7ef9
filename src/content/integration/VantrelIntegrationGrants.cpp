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
#include "presentation/events/PesManager.h"
#include "presentation/language/ScreenTexts.h"
#include "presentation/sound/Voiceover.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "romance/character/Girl.h"
#include "romance/models/BoyModel.h"
#include "romance/models/OutfitModel.h"
#include "romance/screen/Girls.h"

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
// An outfit bundle dresses the characters up to this id.
constexpr short LastBundledBoyId = 12;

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

void RefundTokens(int quantity)
{
    TaskManager& tasks = *GameState::GetTaskManager();
    tasks.EventTokenRefund = quantity;
    tasks.RefundTokens();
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

void AwardToWearer(const OutfitModel& outfit)
{
    if (const Ref<Girl> wearer = Girl::FindGirl(GirlNameOfId(outfit.BoyId)))
        wearer->AwardOutfit(outfit);
}

void GrantOutfitBundle(std::string_view key)
{
    const std::string type = ReplaceAll(key, "bundle", "");
    const std::optional<ServerItem> item = ParseServerItem(key);
    if (!item || std::ranges::count(OutfitModel::Types, type) == 0)
        return;
    AwardItem(*item);
    for (const OutfitModel& outfit : Universe::Outfits)
        if (outfit.SpriteKey == type && outfit.BoyId <= LastBundledBoyId)
            AwardToWearer(outfit);
}

void GrantOutfit(std::string_view key)
{
    const std::optional<ServerItem> item = ParseServerItem(key);
    if (!item)
        return;
    AwardItem(*item);
    for (const std::string& type : OutfitModel::Types)
    {
        if (!Contains(key, type))
            continue;
        const short boyId = BoyIdOf(Utilities::GetGirlFromString(ReplaceAll(key, type, "")));
        for (const OutfitModel& outfit : Universe::Outfits)
            if (outfit.BoyId == boyId && outfit.SpriteKey == type)
                return AwardToWearer(outfit);
    }
}

void GrantPreregistration()
{
    if (PlayerPrefs::GetInt(PreregistrationKey) != 0)
        return;
    PlayerPrefs::SetInt(PreregistrationKey, 1);
    GameState::CheckMobilePrereg();
}

void GrantVoices()
{
    AwardItem(ServerItem::FullVoices);
    if (GameState::currentState)
        GameState::GetVoiceover()->CacheBundles();
}

void RebuildAchievements()
{
    GameState::GetAchievements()->Rebuild();
}

void GrantNamedBundle(ServerItem item, std::string_view name)
{
    AwardItem(item);
    RebuildAchievements();
    Translations::UpdateGirlNames();
    Log::Info("{} Bundle Awarded in ConsumeVantrelItem", name);
}

void GrantPhoneContact(std::string_view key)
{
    key.remove_suffix(PhoneContactSuffix.size());
    FlingPurchases = FlingPurchases | ParsePhoneFling(key);
    PlayerPrefs::SetLong("VantrelFlingPurchases", static_cast<std::int64_t>(FlingPurchases));
    if (Girls::CurrentGirl)
        GameState::GetGirlScreen()->UpdateRequirements(Girls::CurrentGirl);
    GameState::QueueQuickSave();
}

void GrantPaidCharacter(const BoyModel& boy)
{
    const bool isZoru = boy.GirlName == GirlName::Zoru;
    AwardItem(Utilities::GetServerItemFromString(boy.Name));
    if (isZoru)
        Girl::CheckZoruToggleArt();
    GameState::GetGirlScreen()->CheckUnlockGirls();
    if (isZoru)
        GameState::CheckNewJobsUnlocked();
    RebuildAchievements();
}

// Such a character is owned through the bit of the event that brought him, and his outfits through the next one.
void GrantEventCharacter(const BoyModel& boy, bool withOutfits)
{
    const int event = boy.LowestEquivalentNewGirlEvent;
    if (event < 0 || (TaskManager::IsCompletedEventSet(event) && TaskManager::IsCompletedEventSet(event + 1)))
        return;
    TaskManager::SetCompletedEventBit(event);
    GameState::GetGirlScreen()->CheckUnlockGirls();
    RebuildAchievements();
    GameState::GetGirlScreen()->StoreState();
    if (withOutfits)
    {
        TaskManager::SetCompletedEventBit(event + 1);
        for (const OutfitModel& outfit : Universe::Outfits)
            if (outfit.BoyId == BoyIdOf(boy.GirlName) && !Contains(outfit.SpriteKey, "nude"))
                AwardToWearer(outfit);
    }
    TaskManager::StoreCompletedEvent();
}

void GrantStoreCharacter(const BoyModel& boy, bool withOutfits)
{
    AwardItem(Utilities::GetServerItemFromString(boy.Name));
    if (withOutfits)
        GameState::UnlockAllOutfits(boy.GirlName);
    GameState::GetGirlScreen()->CheckUnlockGirls();
    RebuildAchievements();
}

void GrantCharacters(std::string_view key)
{
    const bool withOutfits = !Contains(key, "boy");
    for (const BoyModel& boy : Universe::Boys())
    {
        if (!Contains(key, ToLower(boy.Name)))
            continue;
        if (boy.GirlType == GirlType::DLC || boy.GirlType == GirlType::PES)
            GrantPaidCharacter(boy);
        else if (boy.GirlType == GirlType::LTE)
            GrantEventCharacter(boy, withOutfits);
        else if (boy.GirlType == GirlType::MobileEdgeCase)
            GrantStoreCharacter(boy, withOutfits);
    }
}

ItemContext CurrentContext()
{
    ItemContext context{OutfitModel::Types, Universe::PES};
    if (const auto& event = PesManager::ActivePES)
    {
        context.EventStarterPack = event->StarterpackItemId;
        context.EventFinishPack = event->FinishpackItemId;
    }
    return context;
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
        return ConsumeThen(item, [=] { RefundTokens(item.Quantity); });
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
        return GrantOutfitBundle(key);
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
        return GrantOutfit(key);
    case ItemRule::Character:
        return GrantCharacters(key);
    }
}
} // namespace heartwick::VantrelIntegration
