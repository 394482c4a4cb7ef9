// One-time rewards that the hub hands out.

#include "content/integration/VantrelIntegration.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/events/PesManager.h"
#include "progression/goals/StrongFinish.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

// The states of a pre-registration reward.
constexpr int Due = 1;
constexpr int HandedOut = 2;

constexpr int PreregistrationDiamonds = 20;
constexpr short PreregistrationOutfit = 4;
constexpr short MobilePreregistrationOutfit = 50;
constexpr int AndroidRewardDiamonds = 10;
constexpr int EventPackTimeBlocks = 5;

// Looks both up first and does nothing, without a log entry, when either the character or the
// outfit id is not found.
void AwardOutfit(GirlName name, short outfitId)
{
    const Ref<Girl> girl = Girl::FindGirl(name);
    const OutfitModel* outfit = Universe::Outfits.Find(outfitId);
    if (girl && outfit)
        girl->AwardOutfit(*outfit);
}

// Its permanent boost is the mark that the pack was applied.
void ApplyStarterPack(GameState& hub, const std::string& eventId)
{
    constexpr int Currency = 10;
    constexpr double Cash = 1'000'000;
    const int boostBit = eventId == "hw_pes1" ? 2 : 4;
    if (PlayerPrefs::GetInt("GameStatePurchasedSpeedBoosts") >= boostBit)
        return;
    // The bit is added to the boosts already held, so an owned 1 and a new 2 give 3. The result
    // goes to the same key that the check above reads, which stops a second call from paying out
    // again.
    hub.PurchasedSpeedBoosts |= boostBit;
    PlayerPrefs::SetInt("GameStatePurchasedSpeedBoosts", hub.PurchasedSpeedBoosts);
    FreeTime::SetPurchasedTime(FreeTime::PurchasedTime() + EventPackTimeBlocks);
    Utilities::AwardDiamonds(Currency);
    PlayerResources::SetCash(PlayerResources::Cash() + Cash);
}

// Here the mark is that everything is gilded.
void ApplyFinishPack(const Node& store)
{
    constexpr int AllSkips = 0b1111;
    const auto isGilded = [](const auto& row) { return row->Gilded; };
    // One row that is not gilded is enough to apply the pack, and then each active row gets the
    // multiplier, the gilded ones too. With both lists empty all_of is true, so nothing is handed
    // out.
    if (std::ranges::all_of(Job2::ActiveJobs, isGilded) && std::ranges::all_of(Hobby2::ActiveHobbies, isGilded))
        return;
    FreeTime::SetPurchasedTime(FreeTime::PurchasedTime() + EventPackTimeBlocks);
    for (const Ref<Job2>& job : Job2::ActiveJobs)
        job->AddMultiplierSilent();
    for (const Ref<Hobby2>& hobby : Hobby2::ActiveHobbies)
        hobby->AddMultiplierSilent();
    // Stored before the panel is told to update, so that the new value is already there.
    PlayerPrefs::SetInt("StrongFinish", AllSkips);
    if (const Ref<StrongFinish> panel = store.GetInChildren<StrongFinish>(true))
        panel->UpdateState();
}

} // namespace

void GameState::ApplyEventPacks()
{
    if (!PesManager::ActivePES || PesManager::ActivePES->Id.empty())
        return;
    // Owning the item is only the first condition; the helper then checks its own mark before it
    // pays.
    if (VantrelIntegration::HasItem(ServerItem::PESStarterPack))
        ApplyStarterPack(*this, PesManager::ActivePES->Id);
    if (VantrelIntegration::HasItem(ServerItem::PESFinishPack))
        ApplyFinishPack(At("Store Revamp"));
}

void GameState::AwardPreregistration()
{
    awardedPrereg = true;
    // A stored 0 counts as due here, unlike in AwardMobilePrereg, which wants exactly 1. The
    // outfit below is outside this check and is asked for on each call, while the diamonds are
    // paid once.
    if (PlayerPrefs::GetInt("Prereg") <= Due)
    {
        PlayerPrefs::SetInt("Prereg", HandedOut);
        Utilities::AwardDiamonds(PreregistrationDiamonds);
    }
    AwardOutfit(GirlName::Revuv, PreregistrationOutfit);
}

void GameState::CheckMobilePrereg()
{
    if (IntroScreen::TutorialState() > IntroScreen::State::AllActive)
        AwardMobilePrereg();
}

void GameState::AwardMobilePrereg()
{
    // Without a hub the state is left alone, so a reward that is due stays due for a later call.
    if (!currentState || PlayerPrefs::GetInt("MobileAwardedPrereg") != Due)
        return;
    PlayerPrefs::SetInt("MobileAwardedPrereg", HandedOut);
    Utilities::AwardDiamonds(PreregistrationDiamonds);
    AwardOutfit(GirlName::Dado, MobilePreregistrationOutfit);
}

void GameState::AwardAndroidReward()
{
    // In this key 1 means that the reward was paid, not that it is due.
    if (PlayerPrefs::GetInt("AndroidReward") == 1)
        return;
    PlayerPrefs::SetInt("AndroidReward", 1);
    Utilities::AwardDiamonds(AndroidRewardDiamonds);
}

void GameState::UnlockAllOutfits(GirlName girlName)
{
    // Matches outfits by the id in the character's data, not by the enum value.
    if (const Ref<Girl> girl = Girl::FindGirl(girlName))
        for (const OutfitModel& outfit : Universe::Outfits)
            if (outfit.BoyId == girl->Data->Id)
                girl->AwardOutfit(outfit);
}

} // namespace heartwick
