/*
 * Maps a kind of item to a fixed grant and hands that grant out. GrantOf looks the kind up in a
 * constant table, and GiveGrant then applies the result field by field, skipping what is zero or
 * unset. The optional source runs through all the currency and cash steps: with one, the
 * player-initiated calls receive its type and item id; without one, the plain calls are used.
 */
#include "content/integration/ItemGrant.h"

#include "content/integration/VantrelIntegration.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"

namespace heartwick
{
namespace
{

constexpr int PackTimeBlocks = 5;
constexpr std::string_view FirstEventId = "hw_pes1";

// The kinds that grant the same whatever their key. The rest grant by their key alone, through the handlers.
const std::pair<ItemRule, ItemGrant> GrantRows[] = {
    {ItemRule::AdultContent, {.Record = ServerItem::NSFW}},
    {ItemRule::StarterPack,
     {.Record = ServerItem::StarterPack, .Diamonds = 130, .TimeBlocks = PackTimeBlocks, .Boost = BoostBit::Times2}},
    {ItemRule::EventStoreBundle, {.Record = ServerItem::PES1StoreBundle}},
    {ItemRule::Voices, {.Record = ServerItem::FullVoices, .Voices = true}},
    {ItemRule::DatePack, {.Record = ServerItem::RevuvDate, .CountsAchievements = true}},
    {ItemRule::Kitsune, {.Record = ServerItem::KitsuneBundle, .CountsAchievements = true, .RenamesCharacters = true}},
    {ItemRule::Virevidozure,
     {.Record = ServerItem::Virevidozure, .CountsAchievements = true, .RenamesCharacters = true}},
    {ItemRule::EventStarterPack,
     {.Record = ServerItem::PESStarterPack,
      .Currency = 10,
      .Cash = 1'000'000,
      .TimeBlocks = PackTimeBlocks,
      .EventBoost = true}},
    {ItemRule::EventFinishPack,
     {.Record = ServerItem::PESFinishPack, .TimeBlocks = PackTimeBlocks, .FinishSkips = 0b1111, .Multipliers = true}},
};

// The flag picks between diamonds (true) and the currency of the universe in force (false).
void GiveCurrency(int amount, bool diamonds, const std::optional<GrantSource>& source)
{
    if (amount == 0)
        return;
    if (!source)
        Utilities::AwardDiamonds(amount, diamonds);
    else if (diamonds)
        Utilities::ForceAwardDiamondsPlayerInitiated(amount, source->Type, source->ItemId);
    else
        Utilities::AwardDiamondsPlayerInitiated(amount, source->Type, source->ItemId);
}

void GiveCash(double cash, const std::optional<GrantSource>& source)
{
    if (cash == 0)
        return;
    // PlayerAddCash takes the amount to add, whereas SetCash takes a total, hence the sum with the
    // present cash.
    if (source)
        PlayerResources::PlayerAddCash(cash, source->Type, {}, source->ItemId);
    else
        PlayerResources::SetCash(PlayerResources::Cash() + cash);
}

} // namespace

const ItemGrant& GrantOf(ItemRule rule)
{
    // Static because the function returns a reference; the table's rows live as long as the
    // program too, so callers may keep either result.
    static const ItemGrant nothingFixed;
    const auto row = std::ranges::find(GrantRows, rule, &std::pair<ItemRule, ItemGrant>::first);
    return row == std::end(GrantRows) ? nothingFixed : row->second;
}

// Any id but the first event's, an empty one included, gets Times8.
int EventPackBoost(std::string_view eventId)
{
    return eventId == FirstEventId ? BoostBit::Times4 : BoostBit::Times8;
}

void GiveGrant(const ItemGrant& grant, std::string_view eventId, const std::optional<GrantSource>& source)
{
    if (grant.Record)
        VantrelIntegration::AwardItem(*grant.Record);
    // EventBoost takes precedence over a fixed Boost. The OR keeps boosts already owned: a player
    // with Times2 (1) who gets Times4 (2) ends up with 3, and granting the same bit twice changes
    // nothing.
    if (const int boost = grant.EventBoost ? EventPackBoost(eventId) : grant.Boost)
        GameState::currentState->PurchasedSpeedBoosts |= boost;
    GiveCash(grant.Cash, source);
    if (grant.TimeBlocks != 0)
        FreeTime::AddPurchasedTime(grant.TimeBlocks);
    GiveCurrency(grant.Diamonds, true, source);
    GiveCurrency(grant.Currency, false, source);

    if (grant.Voices)
        VantrelIntegration::Grants.Voices();
    if (grant.CountsAchievements)
        VantrelIntegration::Grants.Achievements();
    // Record is tested as well because the log line dereferences it.
    if (grant.RenamesCharacters && grant.Record)
    {
        VantrelIntegration::Grants.Names();
        Log::Info("{} awarded", NameOf(*grant.Record));
    }
}

} // namespace heartwick
