/*
 * Moves diamonds and event currency in and out of their stores and reports the changes. During a
 * parallel event PlayerResources holds the event currency and PlayerPrefs the diamonds; otherwise
 * PlayerResources holds the diamonds. CurrencyFor settles which one is meant, BalanceOf and
 * SetBalance find its store, and Report reads the balance back after the change, so the earlier
 * balance has to be taken before it.
 */
#include "core/hub/Diamonds.h"

#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"

namespace heartwick::Utilities
{
namespace
{

// Where the real diamonds wait while the wallet holds an event's currency.
constexpr std::string_view MainDiamondsKey = "GameStateDiamonds";

void SetBalance(Currency currency, int value)
{
    if (currency == Currency::Event)
        PlayerResources::SetDiamonds(value);
    else
        SetDiamonds(value);
}

void Report(Currency currency, int before, std::string_view itemType, std::string_view itemSubtype,
            std::string_view itemId)
{
    // The reported amount is the change that took place, not the one asked for: setting 10
    // diamonds to -5 during an event stores 0 and reports -10. The 64-bit type keeps the
    // subtraction from overflowing.
    const std::int64_t after = BalanceOf(currency);
    PlayerResources::OnPlayerChange.Invoke({.Resource = currency == Currency::Event ? "pes_currency" : "diamonds",
                                            .ItemType = itemType,
                                            .ItemSubtype = itemSubtype,
                                            .ItemId = itemId,
                                            .Amount = std::to_string(after - before),
                                            .Balance = std::to_string(after),
                                            .UniverseId = Universe::CurrentUniverse().Id});
}

void SetAndReport(Currency currency, int value, std::string_view itemType, std::string_view itemSubtype,
                  std::string_view itemId)
{
    const int before = BalanceOf(currency);
    SetBalance(currency, value);
    Report(currency, before, itemType, itemSubtype, itemId);
}

bool AwardAndReport(int amount, bool forceDiamonds, std::string_view itemType, std::string_view itemId)
{
    const Currency currency = CurrencyFor(forceDiamonds);
    const int before = BalanceOf(currency);
    // Gets the same flag as CurrencyFor above, so the award lands in the currency whose earlier
    // balance was read.
    const bool awarded = AwardDiamonds(amount, forceDiamonds);
    Report(currency, before, itemType, "", itemId);
    return awarded;
}

} // namespace

int GetDiamonds()
{
    return Universe::PES ? PlayerPrefs::GetInt(MainDiamondsKey, 0, true) : PlayerResources::Diamonds();
}

void SetDiamonds(int count)
{
    if (Universe::PES)
        PlayerPrefs::SetInt(MainDiamondsKey, std::max(count, 0), true);
    else
        PlayerResources::SetDiamonds(count);
}

// The balance is raised even when the result is false, so a caller that grants again on false
// would pay twice.
bool AwardDiamonds(int amount, bool forceDiamonds)
{
    const Currency currency = CurrencyFor(forceDiamonds);
    // The sum stops at the limits of int instead of wrapping, so a huge award cannot turn the
    // balance negative.
    SetBalance(currency, SaturatingAdd(BalanceOf(currency), amount));
    GameState::QueueQuickSave();
    // Without a hub nothing will save the wallet.
    return static_cast<bool>(GameState::currentState);
}

void SetDiamondsPlayerInitiated(int count, const std::string& itemType, const std::string& itemSubtype,
                                const std::string& itemId)
{
    SetAndReport(Currency::Diamonds, count, itemType, itemSubtype, itemId);
}

void SetPesCurrencyPlayerInitiated(int value, const std::string& itemType, const std::string& itemSubtype,
                                   const std::string& itemId)
{
    SetAndReport(Currency::Event, value, itemType, itemSubtype, itemId);
}

bool AwardDiamondsPlayerInitiated(int amount, const std::string& itemType, const std::string& itemId)
{
    return AwardAndReport(amount, false, itemType, itemId);
}

bool ForceAwardDiamondsPlayerInitiated(int amount, const std::string& itemType, const std::string& itemId)
{
    return AwardAndReport(amount, true, itemType, itemId);
}

Currency CurrencyFor(bool forceDiamonds)
{
    // Event is chosen only under rules that pay in it; elsewhere forceDiamonds changes nothing.
    return Universe::Rules().PaysInEventCurrency && !forceDiamonds ? Currency::Event : Currency::Diamonds;
}

int BalanceOf(Currency currency)
{
    return currency == Currency::Event ? PlayerResources::Diamonds() : GetDiamonds();
}

bool Pay(int price, const PurchaseDetails& details)
{
    const Currency currency = CurrencyFor(details.ForceDiamonds);
    // A price equal to the balance passes: 50 from 50 leaves 0.
    if (BalanceOf(currency) < price)
        return false;
    SetAndReport(currency, BalanceOf(currency) - price, details.ItemType, details.ItemSubtype, details.ItemId);
    return true;
}

} // namespace heartwick::Utilities
