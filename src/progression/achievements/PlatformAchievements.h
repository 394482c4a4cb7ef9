#pragma once

#include "progression/achievements/Achievements.h"

namespace heartwick
{

// The achievements that are reported to the platform's games services, apart from the game's own.
class PlatformAchievements : public Object
{
public:
    enum class PlatformAchievement
    {
        ACH_LOVER_DADO,
        ACH_LOVER_REVUV,
        ACH_LOVER_ZODAV,
        ACH_LOVER_ZOR,
        ACH_LOVER_RUDI,
        ACH_LOVER_VAZUZI,
        ACH_BANK,
        ACH_DATES,
        ACH_MODEST,
        ACH_HEART,
        ACH_JOBS,
        ACH_HOBBIES,
        ACH_TIME,
        ACH_LOVER_VIRIRO,
        ACH_LOVER_ZUZIRUV,
        ACH_LOVER_ZIVAVOD,
        ACH_LOVER_ZUV,
        ACH_LOVER_DUVARORI,
        ACH_LOVER_SCALE
    };

    struct PlatformAchievementData
    {
        std::string ID;
        std::string Name;
        std::string Description;
        // Listed by the platform, or reported in this run.
        bool Achieved = false;
        Achievements::CheckAchievement Check;
    };

    virtual void Init();
    virtual void OnAchievementsLoaded(const std::string& json) = 0;
    // Whether the platform's own list has been merged.
    virtual bool Initialized() = 0;
    virtual void ShowAchievements() {}
    virtual void SetAchievement(const std::string& id) = 0;
    virtual std::string GetID(PlatformAchievement achievement) const = 0;

    void CheckAchievements();
    void UnlockAchievement(PlatformAchievementData& achievement);
    // Null for an unknown id.
    PlatformAchievementData* GetAchievementByID(std::string_view id);

protected:
    std::vector<PlatformAchievementData> achievements;
};

} // namespace heartwick
