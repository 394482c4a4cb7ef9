/*
 * Picks a few figures out of a parsed save without touching the store, so they can be had before
 * that save replaces the current one.
 */
#include "core/save/SavePreview.h"

#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"

namespace heartwick
{
namespace
{

template <typename T>
T Entry(const PrefMap& values, std::string_view name)
{
    const auto found = values.find(name);
    // A value of another kind counts as missing, and so reads as 0 or as empty text.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

int CountTrainedSkills(const PrefMap& values)
{
    constexpr int SkillKeyCount = 12;
    int trained = 0;
    for (int i = 0; i < SkillKeyCount; ++i)
        trained += Entry<int>(values, "Skill" + std::to_string(i)) > 0;
    return trained;
}

} // namespace

// Money is parsed from text because SaveText::Parse leaves doubles as strings. TimeBlocks uses
// Achievements, which must therefore stay declared before it.
SavePreview::SavePreview(const PrefMap& values)
    : Money(ParseNumber<double>(Entry<std::string>(values, "GameStateMoney")).value_or(0)),
      Diamonds(Entry<int>(values, "GameStateDiamonds")), Achievements(Entry<int>(values, "AchievementCount")),
      Girls(Entry<int>(values, "GirlsUnlocked")), Hobbies(Entry<int>(values, "GameStateHobbies")),
      TimeBlocks(SaturatingAdd(Entry<int>(values, "PurchasedTime"),
                               Achievements / GameState::AchievementsPerTimeBlock + GameState::initialTimeBlocks)),
      Jobs(Utilities::CountFromFlag(Entry<int>(values, "AvailableJobs")))
{
    // A count of -1 is replaced by the number of entries from "Skill0" to "Skill11" that are above
    // 0.
    if (Hobbies == -1)
        Hobbies = CountTrainedSkills(values);
}

} // namespace heartwick
