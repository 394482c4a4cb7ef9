#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>

// The wallet of the current universe: inside a parallel event its "diamonds" are the event's currency.
// Neither value goes below zero.
namespace heartwick::PlayerResources
{

// Fired by FlushEvents, so at most once a frame.
extern engine::Event<double> OnCashChanged;
extern engine::Event<int> OnDiamondsChanged;

// A change that the player chose to make, as it is reported: amounts and balances are whole numbers in text.
struct PlayerChange
{
    std::string_view Resource;
    std::string_view ItemType;
    std::string_view ItemSubtype;
    std::string_view ItemId;
    std::string Amount;
    std::string Balance;
    std::string_view UniverseId;
};
// Fired by the changes below; throttled dates come together with the next one.
extern engine::Event<const PlayerChange&> OnPlayerChange;

double Cash();
void SetCash(double value);
// Cash that was earned, such as a job's pay. It is also tallied: a late game's balance is so large that a pay can
// vanish in it, and the difference of two balances would say nothing was earned.
void EarnCash(double pay);
// What was earned since the last call.
double TakeEarnedCash();
int Diamonds();
void SetDiamonds(int value);

// Changes that the player chose to make. Each is also announced by OnPlayerChange.
void PlayerAddCash(double delta, const std::string& itemType, const std::string& itemSubtype = {},
                   const std::string& itemId = {});
void PlayerSubtractCash(double delta, const std::string& itemType, const std::string& itemSubtype = {},
                        const std::string& itemId = {});
void PlayerSetDiamonds(int diamonds, const std::string& itemType, const std::string& itemId);

void FlushEvents();
// Drops every listener and empties the wallet, for a new scene.
void ResetEventListeners();

} // namespace heartwick::PlayerResources
