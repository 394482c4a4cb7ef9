#pragma once

#include "core/data/CreditsModel.h"
#include "core/data/IntroData.h"
#include "core/data/PlatformAchievementModel.h"
#include "core/data/Table.h"
#include "core/data/UniverseData.h"
#include "core/data/UniverseRules.h"
#include "engine/storage/Package.h"

#include <map>
#include <span>

namespace heartwick
{

struct AchievementModel;
struct EventData;
struct GoalModel;
struct OutfitModel;
struct TaskData;
struct LocalizationToken;
struct TutorialStep;
enum class ServerItem : int;

// The registry of all game data. It is loaded once and lives through scene reloads.
namespace Universe
{

inline constexpr const char* UNIVERSE_DATA_BUNDLE_NAME = "universe/gamedata";
inline constexpr const char* UNIVERSE_ID_MAIN = "main";
inline constexpr const char* UNIVERSE_ID_PES = "pes";

// Whether the player is inside a parallel event. It decides which universe the next Init makes current.
extern bool PES;
extern UniverseData MainUniverse;
extern UniverseData ParallelUniverse;
// The values that tell the main game from a parallel event, read with the main tables.
extern UniverseRules MainRules;
extern UniverseRules EventRules;
// Those of the universe that the player is in.
inline const UniverseRules& Rules()
{
    return PES ? EventRules : MainRules;
}
// Raised at the end of every Init.
extern Event<const UniverseData&> OnCurrentUniverseChanged;

// The main universe, empty until it is loaded, unless another was made current.
UniverseData& CurrentUniverse();
void SetCurrentUniverse(UniverseData& universe);

inline IdMap<ResourceModel>& Resources()
{
    return CurrentUniverse().Resources;
}
inline IdMap<GiftModel>& Gifts()
{
    return CurrentUniverse().Gifts;
}
inline IdMap<HobbyModel>& Hobbies()
{
    return CurrentUniverse().Hobbies;
}
inline IdMap<DateModel>& Dates()
{
    return CurrentUniverse().Dates;
}
inline IdMap<JobModel>& Jobs()
{
    return CurrentUniverse().Jobs;
}
inline IdMap<BoyModel>& Boys()
{
    return CurrentUniverse().Boys;
}
inline IdMap<StatsModel>& Stats()
{
    return CurrentUniverse().Stats;
}
inline IdMap<PhoneModel>& CellphoneGirls()
{
    return CurrentUniverse().CellphoneGirls;
}
inline IdMap<ResourceModel, std::string>& StringToResource()
{
    return CurrentUniverse().StringToResource;
}

// Content that exists once for the whole game.
extern IdMap<OutfitModel> Outfits;
extern std::vector<std::string> OutfitTypes;
extern IdMap<AchievementModel> Achievements;
extern short MaxAchievementId;
extern IdMap<LocalizationToken, std::string> Localizations;
extern IdMap<TaskData> Tasks;
extern IdMap<EventData> Events;
extern std::vector<CreditsModel> Credits;
extern std::vector<PlatformAchievementModel> PlatformAchievements;

// The event whose pin-up comes with a character.
extern std::map<int, short> AutoAwardedLTEPinups;
extern std::map<ServerItem, short> AutoAwardedMobileEdgeCasePinups;
extern std::map<ServerItem, short> AutoAwardedDLCPinups;

// Content of the parallel event that was loaded last.
extern IdMap<GoalModel> Goals;
extern std::vector<TutorialStep> PesTutorial;
extern std::map<std::string, std::vector<IntroData>> ModernIntros;

// The package names of the main universe's icons and of the limited-time events' tables.
inline constexpr const char* ICON_BUNDLE_NAME = "images/gifts";
inline constexpr const char* EVENT_TABLES_BUNDLE_NAME = "lte_data/data";

// Whether the main universe's tables have been read; they are read once.
bool Loaded();
// Reads the events' and the main universe's tables, making the main universe current.
void LoadTables(const Package& gameData, const Package& eventTables);
// Gives the gifts and the outfits their icons from the packages, a later one's over an earlier one's. A gift's own
// icon and its characters' are set only while it has none.
void BindIcons(std::span<const PackagePtr> packages);
// Reads a parallel event's universe without making it current. Without its package the universe is left empty.
void LoadParallelUniverse(const PackagePtr& package, std::string_view name);

inline Table FromCsv(std::string_view text)
{
    return ReadTable(text);
}
// Whether a table's comma-separated list of platforms takes in this one.
bool IsCorrectPlatform(std::string_view platforms);

} // namespace Universe
} // namespace heartwick
