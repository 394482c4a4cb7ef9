#pragma once

// The More menu's buttons that do something of their own, in the main scene: the coupon, sharing, the player's id, the
// social account's one-time reward, and the buttons that depend on the back-end and the games services. Without a hub
// they do nothing.
namespace heartwick::MoreMenu
{

void RedeemCoupon();
// Saves a picture of the screen for sharing, and says where it went.
void Share();
void CopyPlayerId();
// Pays once for following the game's social account.
void AwardFollowReward();
// Shows the sign-in, save and load buttons as the back-end's sign-in stands, and the achievements button as the games
// services do.
void RefreshMobileButtons();
// Shows the player's back-end id, or that signing in failed.
void ShowPlayerId();

} // namespace heartwick::MoreMenu
