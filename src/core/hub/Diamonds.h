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

// These also report the change to telemetry.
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

// Asks the player to confirm the price, takes it, runs `onSuccess` and saves. Offers the store when he can't pay.
void ConfirmPurchase(int diamonds, Callback<> onSuccess, PurchaseDetails details);

// The popups that say what the player lacks, and lead to the store.
void PurchaseDiamonds(int count, bool forceDiamonds = false);
void PurchaseTimeBlocks(int requiredTimeBlocks);

} // namespace heartwick::Utilities
