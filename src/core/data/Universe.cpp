/*
 * Defines the registry's globals and keeps a pointer to the universe in use. SetCurrentUniverse
 * moves that pointer, and the header's accessors for gifts, jobs and the like follow it; changing
 * the PES flag alone switches Rules() but not the universe.
 */
#include "core/data/Universe.h"

#include "core/data/TutorialStep.h"

namespace heartwick::Universe
{

bool PES = false;
UniverseRules MainRules;
UniverseRules EventRules;
UniverseData MainUniverse(UNIVERSE_ID_MAIN);
UniverseData ParallelUniverse(UNIVERSE_ID_PES);
Event<const UniverseData&> OnCurrentUniverseChanged;

IdMap<OutfitModel> Outfits;
std::vector<std::string> OutfitTypes;
IdMap<AchievementModel> Achievements;
short MaxAchievementId = 0;
IdMap<LocalizationToken, std::string> Localizations;
IdMap<TaskData> Tasks;
IdMap<EventData> Events;
std::vector<CreditsModel> Credits;
std::vector<PlatformAchievementModel> PlatformAchievements;

std::map<int, short> AutoAwardedLTEPinups;
std::map<ServerItem, short> AutoAwardedMobileEdgeCasePinups;
std::map<ServerItem, short> AutoAwardedDLCPinups;

IdMap<GoalModel> Goals;
std::vector<TutorialStep> PesTutorial;
std::map<std::string, std::vector<IntroData>> ModernIntros;

namespace
{

// The content is that of the phone game, wherever it runs.
constexpr std::string_view PlatformName = "android";

// Refers to the object and not to its content, so it stays valid when ParallelUniverse is assigned
// anew.
UniverseData* current = &MainUniverse;

} // namespace

UniverseData& CurrentUniverse()
{
    return *current;
}

void SetCurrentUniverse(UniverseData& universe)
{
    current = &universe;
}

bool IsCorrectPlatform(std::string_view platforms)
{
    // Lower-casing lets "iOS,Android" match. An entry has to be equal as a whole, and an empty
    // list matches nothing.
    return std::ranges::any_of(Split(ToLower(platforms), ','),
                               [](const std::string& entry) { return entry == "all" || entry == PlatformName; });
}

} // namespace heartwick::Universe
