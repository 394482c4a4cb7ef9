#pragma once

#include "progression/achievements/AchievementModel.h"

namespace heartwick
{

// One tier of a category of achievements.
struct Achievement
{
    const std::string& Title() const { return Data->Name; }
    const std::string& Text() const { return Data->Description; }
    int Diamonds() const { return Data->Reward; }
    std::string Notification() const { return "Achievement Unlocked: " + Data->Name; }
    // The sprite key of its job or hobby, if it has one.
    std::string SpriteName() const;
    // The key under which its category is saved, one bit for each tier.
    std::string SaveKey() const;
    // Whether the save has it.
    bool Complete() const;
    // Whether the player deserves it now.
    bool Check() const;
    // How much of its value the player has; empty where that cannot be shown as a share.
    std::optional<double> CurrentValue() const;
    // The id of the extra character without whom it cannot be earned.
    std::optional<int> ComesWithBoy() const;

    const AchievementModel* Data = nullptr;
    // The id of its category's first tier, and its own position there.
    int SaveID = 0;
    int Index = 0;
};

// The tiers that share a category name, in the order in which they are earned.
struct AchievementCategory
{
    const AchievementModel& First() const { return *Tiers.front().Data; }

    std::string Name;
    // Never empty.
    std::vector<Achievement> Tiers;
};

} // namespace heartwick
