#pragma once

#include "core/Prelude.h"
#include "progression/achievements/Achievement.h"

#include <unordered_set>

namespace heartwick
{

class PlatformAchievements;

// Checks, pays and saves the achievements. They exist in the main universe only. AchievementPage shows them.
class Achievements : public Component
{
public:
    // The scene's own, or null.
    static Ref<Achievements> Current();
    using Achievement = heartwick::Achievement;
    using CheckAchievement = std::function<bool()>;

    // No tier is designated for either.
    static inline const Achievement* CreditsAchievement = nullptr;
    static inline const Achievement* FutileResetBoostAchievement = nullptr;

    void Init(bool buildAchievements);
    // For when characters or content were added.
    void Rebuild();
    // Forgets every tier, so that nothing is saved over a hard reset.
    void Clear();

    // Completes the next tier of each category if it is deserved, and sets the base number of time blocks.
    void UpdateAchievements(bool fullUpdate = false);
    // Completes a tier without its test. Null or completed is ignored.
    void ForceAchievement(const Achievement* tier);
    void StoreState() const;

    // The platform's games services keep their own list, which the scene's first sign-in starts and each check after
    // it follows. These do nothing before the start, or without the scene's achievements.
    static void StartPlatformAchievements();
    static void CheckPlatformAchievements();
    static void ShowPlatformAchievements();

    int AchievementCount() const { return static_cast<int>(AllAchievements.size() - ActiveAchievements.size()); }
    bool IsAchieved(const Achievement& tier) const { return !ActiveAchievementsHash.contains(&tier); }
    bool IsInitialized() const { return initialized; }

    std::vector<AchievementCategory> AchievementCategories;
    // These point into AchievementCategories. The active tiers are those not completed yet.
    std::vector<const Achievement*> AllAchievements;
    std::vector<const Achievement*> ActiveAchievements;
    std::unordered_set<const Achievement*> ActiveAchievementsHash;

private:
    void InitInternal();
    void AddAchievement(const Achievement& tier);
    void CheckCategory(const AchievementCategory& category);
    void Earn(const Achievement& tier);
    void MarkAchieved(const Achievement& tier);
    void UpdateTimeSlots() const;

    bool initialized = false;
    std::shared_ptr<PlatformAchievements> platformAchievements;
};

} // namespace heartwick
