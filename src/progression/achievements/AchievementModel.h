#pragma once

#include "core/data/Table.h"

#include <string>
#include <string_view>

namespace heartwick
{

// One row of the "Achievements" table: one tier of a category.
struct AchievementModel
{
    enum class AchievementType
    {
        SoftCurrency,
        Special,
        HobbyLevel,
        JobLevel,
        BoyLevel,
        DateDLC
    };

    // The categories that the game knows by name.
    static constexpr std::string_view TotalBoys = "TotalBoys";
    static constexpr std::string_view AllHobbies = "AllHobbies";
    static constexpr std::string_view Participation = "Participation";
    static constexpr std::string_view RevuvDate = "RevuvDate";

    AchievementModel() = default;
    // Looks the category up in the current universe. A bad row is logged and keeps the id 0 or the target -1.
    explicit AchievementModel(const Row& row);

    short Id = 0;
    std::string Name;
    std::string Description;
    AchievementType Requirement = AchievementType::SoftCurrency;
    // The resource, hobby, job or boy that the category names.
    short Target = -1;
    std::string Category;
    double Value = 0;
    // Diamonds.
    int Reward = 0;
};

} // namespace heartwick
