/*
 * Turns the event packs that the player owns into time blocks, currency, cash, multipliers and
 * skips while an event is active. ApplyEventPacks stops without an active event, then hands each
 * held pack to its own function. Neither function keeps a separate record of having run: each
 * first looks for the lasting effect of an earlier grant, and returns if it is there.
 */
#include "progression/events/EventPacks.h"

#include "content/integration/ItemGrant.h"
#include "content/integration/VantrelIntegration.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/events/PesManager.h"
#include "progression/goals/StrongFinish.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"

namespace heartwick
{
namespace
{

constexpr const char* BoostsKey = "GameStatePurchasedSpeedBoosts";

void ApplyStarterPack(GameState& hub, const std::string& eventId)
{
    const ItemGrant& pack = GrantOf(ItemRule::EventStarterPack);
    const int boostBit = EventPackBoost(eventId);
    // Another event's pack, or the store, may have brought a different boost, which is no mark of this one.
    if ((PlayerPrefs::GetInt(BoostsKey) & boostBit) != 0)
        return;
    // Joins this event's bit to the boosts already bought, and saves the whole set, which the test
    // above reads on the next call.
    hub.PurchasedSpeedBoosts |= boostBit;
    PlayerPrefs::SetInt(BoostsKey, hub.PurchasedSpeedBoosts);
    FreeTime::AddPurchasedTime(pack.TimeBlocks);
    Utilities::AwardDiamonds(pack.Currency);
    PlayerResources::SetCash(PlayerResources::Cash() + pack.Cash);
}

void ApplyFinishPack(const Node& store)
{
    const ItemGrant& pack = GrantOf(ItemRule::EventFinishPack);
    const auto isGilded = [](const auto& row) { return row->Gilded; };
    // all_of is also true for an empty list, so with no active job and no active hobby the pack
    // stays unopened until a later call.
    if (std::ranges::all_of(Job2::ActiveJobs, isGilded) && std::ranges::all_of(Hobby2::ActiveHobbies, isGilded))
        return;
    FreeTime::AddPurchasedTime(pack.TimeBlocks);
    if (pack.Multipliers)
    {
        for (const Ref<Job2>& job : Job2::ActiveJobs)
            job->AddMultiplierSilent();
        for (const Ref<Hobby2>& hobby : Hobby2::ActiveHobbies)
            hobby->AddMultiplierSilent();
    }
    // Replaces the saved count of skips and does not add to it.
    PlayerPrefs::SetInt("StrongFinish", pack.FinishSkips);
    if (const Ref<StrongFinish> panel = store.GetInChildren<StrongFinish>(true))
        panel->UpdateState();
}

} // namespace

void ApplyEventPacks(GameState& hub)
{
    if (!PesManager::ActivePES || PesManager::ActivePES->Id.empty())
        return;
    if (VantrelIntegration::HasItem(ServerItem::PESStarterPack))
        ApplyStarterPack(hub, PesManager::ActivePES->Id);
    if (VantrelIntegration::HasItem(ServerItem::PESFinishPack))
        ApplyFinishPack(hub.At("Store Revamp"));
}

} // namespace heartwick
