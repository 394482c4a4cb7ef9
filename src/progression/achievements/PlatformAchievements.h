#pragma once

#include "progression/achievements/Achievements.h"

namespace heartwick
{

// The achievements that are reported to the platform's games services, apart from the game's own.
class PlatformAchievements : public Object
{
public:
    struct PlatformAchievementData
    {
        std::string ID;
        std::string Name;
        std::string Description;
        // Listed by the platform, or reported in this run.
        bool Achieved = false;
        Achievements::CheckAchievement Check;
    };

    // Reads the platform's list from its table.
    virtual void Init();
    virtual void OnAchievementsLoaded(const std::string& json) = 0;
    // Whether the platform's own list has been merged.
    virtual bool Initialized() = 0;
    virtual void ShowAchievements() {}
    virtual void SetAchievement(const std::string& id) = 0;

    void CheckAchievements();
    void UnlockAchievement(PlatformAchievementData& achievement);
    // Null for an unknown id.
    PlatformAchievementData* GetAchievementByID(std::string_view id);

protected:
    std::vector<PlatformAchievementData> achievements;
};

} // namespace heartwick
