#pragma once

#include "core/Prelude.h"

// Grants and payments of diamonds. Inside a parallel event the wallet holds the event's currency instead, and
// `forceDiamonds` selects the real diamonds all the same.
namespace heartwick::Utilities
{

// The real diamonds, in any universe.
int GetDiamonds();
void SetDiamonds(int count);
bool AwardDiamonds(int amount, bool forceDiamonds = false);

// These also announce the change, as the wallet's own do (PlayerResources::OnPlayerChange).
void SetDiamondsPlayerInitiated(int count, const std::string& itemType, const std::string& itemSubtype,
                                const std::string& itemId);
void SetPesCurrencyPlayerInitiated(int value, const std::string& itemType, const std::string& itemSubtype,
                                   const std::string& itemId);
bool AwardDiamondsPlayerInitiated(int amount, const std::string& itemType, const std::string& itemId);
bool ForceAwardDiamondsPlayerInitiated(int amount, const std::string& itemType, const std::string& itemId);

// What the confirmation says about a purchase, and what telemetry records of it.
struct PurchaseDetails
{
    std::string Description;
    std::string ItemType;
    std::string ItemSubtype;
    std::string ItemId;
    bool ForceDiamonds = false;
};

// What a price is paid in: inside a parallel event the event's currency, unless the diamonds are forced.
enum class Currency
{
    Diamonds,
    Event
};
Currency CurrencyFor(bool forceDiamonds);
int BalanceOf(Currency currency);
// Takes the price in its currency and reports it, unless the balance no longer covers it: then it takes nothing and
// says so.
bool Pay(int price, const PurchaseDetails& details);

} // namespace heartwick::Utilities
