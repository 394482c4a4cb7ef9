#include "store/Store2.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/format/DisplayNames.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "platform/Config.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/ScreenTexts.h"
#include "presentation/sound/Voiceover.h"
#include "progression/achievements/Achievements.h"
#include "progression/goals/StrongFinish.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"
#include "services/attribution/EventForwarders.h"
#include "store/page/StorePath.h"
#include "store/purchases/Effects.h"
#include "store/purchases/GrantKind.h"

namespace heartwick
{
namespace
{

using VantrelIntegration::AwardItem;

constexpr int PackTimeBlocks = 5;
constexpr int StarterPackDiamonds = 130;
constexpr int EventPackCurrency = 10;
constexpr double EventPackCash = 1'000'000;
constexpr int AllFinishSkips = 0b1111;

void ReportPurchase(const VantrelItem& item, float revenue, const std::string& currency)
{
    if (PlayerPrefs::GetInt("GameStatePurchased") == 0)
    {
        PlayerPrefs::SetInt("GameStatePurchased", 1);
        AdjustEventManager::QueueEvent("adjust." + platform::GetConfig().FirstPurchaseToken);
    }
    FacebookEventManager::QueuePurchase(revenue, currency, item.Id);
    AdjustEventManager::QueuePurchase(revenue, currency, item.Id);
}

EventPacks CurrentEventPacks()
{
    const auto& event = PesManager::ActivePES;
    return event ? EventPacks{Universe::PES, event->StarterpackItemId, event->FinishpackItemId}
                 : EventPacks{Universe::PES};
}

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
    Utilities::ForceAwardDiamondsPlayerInitiated(item.Diamonds(), "store_bundle", item.Id);
    ThankPlayer();
    if (item.GrantsAdditionalItems())
        for (const std::string& id : item.Metadata->AdditionalItems)
            GrantExtraItem(id);
}

void GrantStarterPack(const VantrelItem& item)
{
    AwardItem(ServerItem::StarterPack);
    AddTimeBlocks(PackTimeBlocks);
    AddPermanentBoost(BoostBit::Times2);
    Utilities::AwardDiamondsPlayerInitiated(StarterPackDiamonds, "store_bundle", item.Id);
    GameState::currentState->At(StorePath::StarterPack).SetActive(false);
    ThankPlayer();
}

void GrantFullVoices()
{
    AwardItem(ServerItem::FullVoices);
    Settings::Data settings = Settings::GetData();
    settings.FullVoicesEnabled = true;
    Settings::SetData(settings);
    GameState::GetVoiceover()->CacheBundles();
    GameState::GetGirlScreen()->StoreState();
    ThankPlayer();
    Settings::SaveState();
}

void GrantEventStarterPack(const VantrelItem& item)
{
    const PesManager& event = *PesManager::ActivePES;
    AwardItem(ServerItem::PESStarterPack);
    AddPermanentBoost(event.Id == "hw_pes1" ? BoostBit::Times4 : BoostBit::Times8);
    PlayerResources::PlayerAddCash(EventPackCash, event.StarterpackItemId, {}, item.Id);
    AddTimeBlocks(PackTimeBlocks);
    Utilities::AwardDiamondsPlayerInitiated(EventPackCurrency, event.StarterpackItemId, item.Id);
    ThankPlayer(true);
}

void GrantEventFinishPack(const Node& storePage)
{
    AwardItem(ServerItem::PESFinishPack);
    AddTimeBlocks(PackTimeBlocks);
    for (const Ref<Job2>& job : std::vector(Job2::ActiveJobs))
        job->AddMultiplierSilent();
    for (const Ref<Hobby2>& hobby : std::vector(Hobby2::ActiveHobbies))
        hobby->AddMultiplierSilent();
    PlayerPrefs::SetInt("StrongFinish", AllFinishSkips);
    if (const Ref<StrongFinish> panel = storePage.GetInChildren<StrongFinish>(true))
        panel->UpdateState();
    ThankPlayer(true);
}

// A pack whose content unlocks by the owned item alone.
void GrantContentPack(ServerItem pack)
{
    AwardItem(pack);
    GameState::GetAchievements()->Rebuild();
    ThankPlayer();
}

void GrantCharacterPack(ServerItem pack, std::string_view name)
{
    GrantContentPack(pack);
    GameState::GetGirlScreen()->CheckUnlockGirls();
    Translations::UpdateGirlNames();
    Log::Info("{} Bundle awarded", name);
}

void GrantSingleCharacter(const VantrelItem& item)
{
    for (const BoyModel& boy : Universe::Boys())
    {
        const bool soldSingly = IsAnyOf(boy.GirlType, GirlType::DLC | GirlType::MobileEdgeCase | GirlType::PES);
        if (!soldSingly || !item.Id.ends_with("." + ToLower(boy.Name)))
            continue;
        AwardItem(Utilities::GetServerItemFromString(boy.Name));
        if (boy.GirlName == GirlName::Ruvo)
            GameState::currentState->At("Popups/Speed Dating Info").SetActive(true);
        WelcomeCharacter(boy.GirlName);
        return;
    }
}

// Money was paid, so this goes to disk at once and in one piece.
void SaveGrant()
{
    VantrelIntegration::SaveItems();
    if (!VantrelIntegration::Promotion.empty())
    {
        GameState::LatestPromotionPurchase = GameState::SaleString;
        PlayerPrefs::SetString("LatestPromotionPurchase", GameState::SaleString);
    }
    GameState::currentState->StoreState();
    PlayerPrefs::Save();
    GameState::QueueQuickSave();
}

} // namespace

void Store2::GrantRealMoneyPurchase(const VantrelItem& universeItem, float revenue, const std::string& currency)
{
    ReportPurchase(universeItem, revenue, currency);
    switch (GrantKindOf(universeItem.Id, CurrentEventPacks()))
    {
    case GrantKind::DiamondPack:
        GrantDiamondPack(universeItem);
        UpdateDiamonds();
        break;
    case GrantKind::StarterPack:
        GrantStarterPack(universeItem);
        break;
    case GrantKind::EventStoreBundle:
        AwardItem(ServerItem::PES1StoreBundle);
        OnPesBundleStateUpdated.Invoke();
        ThankPlayer();
        break;
    case GrantKind::FullVoices:
        GrantFullVoices();
        break;
    case GrantKind::EventStarterPack:
        if (VantrelIntegration::HasItem(ServerItem::PESStarterPack))
            return;
        GrantEventStarterPack(universeItem);
        break;
    case GrantKind::EventFinishPack:
        if (VantrelIntegration::HasItem(ServerItem::PESFinishPack))
            return;
        GrantEventFinishPack(GetNode());
        break;
    case GrantKind::DeluxeDate:
        GrantContentPack(ServerItem::RevuvDate);
        break;
    case GrantKind::Kitsune:
        GrantCharacterPack(ServerItem::KitsuneBundle, "Kitsune");
        break;
    case GrantKind::Virevidozure:
        GrantCharacterPack(ServerItem::Virevidozure, "Virevidozure");
        break;
    case GrantKind::HybridOutfits:
        AwardItem(ServerItem::HybridBundle);
        CompleteOutfitBundle(GetOutfitBundleName(PurchaseType::HybridBundle));
        break;
    case GrantKind::Other:
        GrantSingleCharacter(universeItem);
        break;
    }
    SaveGrant();
    Girl::InitDeeplinking();
    UpdateUI();
}

} // namespace heartwick
