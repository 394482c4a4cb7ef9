#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// How firmly the player is asked to update the game.
enum class UpdateSettings
{
    None,
    Optional,
    Mandatory,
};
} // namespace heartwick

// Small ties to the device and its store: the shape of the screen, review and update prompts, and version windows.
namespace heartwick::MobileFeaturesUtil
{
// These measure the game's canvas, whatever the window around it.
float AspectRatio(float safeAreaHeightInPixels = 0);
bool IsAspectCloseTo3by4(float aspect = AspectRatio());
bool IsTallAspect(float aspect = AspectRatio());
bool IsWideAspect(float aspect = AspectRatio());
bool IsIpad();
int GetSDKInt();

// Asks for a review once, of a player who has come far enough. A late review waits until the player comes back to
// the character screen.
void StartReview(bool lateReview);
void SetReviewAsSeen();
void OpenMobileStore();
void ShowUpdateForType(UpdateSettings updateSetting);

// Moves a notification's time out of the night.
DateTime AdjustDateTime(DateTime time);

// The N of the application's version "1.N.0", or -1.
int GetClientVersion();
// A bound of 0 or less is open, but a window needs at least one bound.
bool IsValidVersion(int minUpdateVersion, int maxUpdateVersion, int clientVersion = GetClientVersion());
} // namespace heartwick::MobileFeaturesUtil
