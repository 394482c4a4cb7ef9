/*
 * Holds the cash and diamonds and tells listeners about them in two ways. The setters only store a
 * value and mark it dirty; FlushEvents later announces the final balance, however many changes
 * came before it. The Player functions go through the same setters and also send an OnPlayerChange
 * at once, except for cash spent on dates, which a throttle can hold back and add up.
 */
#include "core/economy/PlayerResources.h"

#include "core/data/Universe.h"
#include "core/economy/CompressibleItem.h"
#include "core/format/Numbers.h"

#include <cmath>
#include <utility>

namespace heartwick::PlayerResources
{
namespace
{

double cash = 0;
double earnedCash = 0;
int diamonds = 0;
bool isCashDirty = false;
bool isDiamondsDirty = false;

// Speed dating can pay for a date in every frame.
CompressibleItem<double> dateThrottle("date", 1);
double unreportedDateCash = 0;

// What to report for this change: it and whatever the throttle held back before it, or nothing for now.
std::optional<double> AmountToReport(double delta, std::string_view itemType)
{
    if (itemType != dateThrottle.Category)
        return delta;
    // Added before the throttle is asked, so a held-back change is not lost. After two payments of
    // 5 were held back, a third brings this to -15, and that sum is reported.
    unreportedDateCash += delta;
    if (!dateThrottle.GetShouldUpdate())
        return std::nullopt;
    dateThrottle.Update(std::exchange(unreportedDateCash, 0));
    return dateThrottle.LastValue();
}

std::string WholePart(double amount)
{
    // Cut towards zero first, because FormatFixed rounds: 1.9 would otherwise be reported as 2.
    return FormatFixed(std::trunc(amount), 0);
}

} // namespace

Event<double> OnCashChanged;
Event<int> OnDiamondsChanged;
Event<const PlayerChange&> OnPlayerChange;

double Cash()
{
    return cash;
}

void SetCash(double value)
{
    // NaN is kept: the hub repairs it, and would take a zero for the player's real balance.
    const double next = value < 0 ? 0 : value;
    // NaN differs from everything, itself included, so storing it marks the cash dirty each time.
    isCashDirty |= next != cash;
    cash = next;
}

void EarnCash(double pay)
{
    SetCash(cash + pay);
    // Spending arrives here as a negative pay and stays out of the tally.
    if (pay > 0)
        earnedCash += pay;
}

double TakeEarnedCash()
{
    return std::exchange(earnedCash, 0);
}

int Diamonds()
{
    return diamonds;
}

void SetDiamonds(int value)
{
    const int next = std::max(value, 0);
    isDiamondsDirty |= next != diamonds;
    diamonds = next;
}

void PlayerAddCash(double delta, const std::string& itemType, const std::string& itemSubtype, const std::string& itemId)
{
    EarnCash(delta);
    // Runs after EarnCash, so the balance in the report is the new one.
    if (const auto amount = AmountToReport(delta, itemType))
        OnPlayerChange.Invoke({"cash", itemType, itemSubtype, itemId, WholePart(*amount), WholePart(cash),
                               Universe::CurrentUniverse().Id});
}

void PlayerSubtractCash(double delta, const std::string& itemType, const std::string& itemSubtype,
                        const std::string& itemId)
{
    PlayerAddCash(-delta, itemType, itemSubtype, itemId);
}

void PlayerSetDiamonds(int count, const std::string& itemType, const std::string& itemId)
{
    // Taken before SetDiamonds overwrites the old count, and in 64 bits because the difference of
    // two ints may not fit an int.
    const std::int64_t amount = std::int64_t{count} - diamonds;
    SetDiamonds(count);
    OnPlayerChange.Invoke({"diamonds", itemType, "", itemId, std::to_string(amount), std::to_string(diamonds),
                           Universe::CurrentUniverse().Id});
}

void FlushEvents()
{
    if (isCashDirty)
        OnCashChanged.Invoke(cash);
    if (isDiamondsDirty)
        OnDiamondsChanged.Invoke(diamonds);
    isCashDirty = isDiamondsDirty = false;
}

void ResetEventListeners()
{
    OnCashChanged.RemoveAllListeners();
    OnDiamondsChanged.RemoveAllListeners();
    // Set directly and not through the setters, so emptying the wallet marks nothing dirty.
    cash = 0;
    diamonds = 0;
}

} // namespace heartwick::PlayerResources
