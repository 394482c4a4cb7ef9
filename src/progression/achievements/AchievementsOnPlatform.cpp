// The scene's achievements as the platform's games services keep them.

#include "platform/GamesServices.h"
#include "progression/achievements/Achievements.h"
#include "progression/achievements/MobileAchievements.h"

namespace heartwick
{

void Achievements::StartPlatformAchievements()
{
    const Ref<Achievements> achievements = Current();
    if (!achievements || achievements->platformAchievements)
        return;
    try
    {
        achievements->platformAchievements = std::make_shared<MobileAchievements>();
        achievements->platformAchievements->Init();
    }
    catch (const std::exception& error)
    {
        // Dropping the half-started object lets a later call pass the guard above and try again.
        achievements->platformAchievements.reset();
        Log::Error("InitAchievements: {}", error.what());
    }
}

void Achievements::CheckPlatformAchievements()
{
    const Ref<Achievements> achievements = Current();
    // The sign-in test matters because CheckAchievements asks Initialized(), which would itself
    // start a sign-in as long as the platform's list has not been merged.
    if (achievements && achievements->platformAchievements && platform::GamesServices::IsSignedIn())
        achievements->platformAchievements->CheckAchievements();
}

void Achievements::ShowPlatformAchievements()
{
    const Ref<Achievements> achievements = Current();
    // No sign-in test is needed here, since ShowAchievements goes through authentication itself.
    if (achievements && achievements->platformAchievements)
        achievements->platformAchievements->ShowAchievements();
}

} // namespace heartwick
