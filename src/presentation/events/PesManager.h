#pragma once

#include "content/backend/PESData.h"
#include "core/Prelude.h"
#include "engine/storage/Package.h"
#include "presentation/events/PesData.h"
#include "presentation/events/PesSchedule.h"

#include <map>
#include <memory>
#include <optional>

namespace heartwick
{

// One parallel event of the schedule: what its packages say about it, and how it looks. The statics hold the
// schedule, and live through scene loads.
class PesManager
{
public:
    static constexpr const char* LAST_PES_ID_KEY = "LastPesId";
    static constexpr int MAXIMUM_ACTIVE_PES = 10;

    // The event that the game is in, or null. SetActive changes it.
    static inline std::shared_ptr<PesManager> ActivePES;
    // The events of the current schedule, in its order.
    static inline std::vector<std::shared_ptr<PesManager>> LoadedPES;
    static inline bool Initialized = false;
    static inline Event<const std::vector<std::shared_ptr<PesManager>>&> OnPesLoaded;

    // Makes this the event that the game is in, or none, and has the save prefix the names with its id.
    static void SetActive(std::shared_ptr<PesManager> pes);
    // What that event calls its currency, translated; empty outside an event.
    static std::string ActiveCurrencyName(bool plural);
    static std::optional<DateTime> ParseTime(std::string_view text);
    static std::shared_ptr<PesManager> FindLoaded(std::string_view id);

    // Processes one schedule: loads each event, remembers which are current, and drops the saves of old ones.
    static AsyncTask LoadPes(std::vector<PESData> schedule);
    // Loads this event; `rootFound` tells whether its package was there.
    AsyncTask LoadPes(PESData overrides, std::shared_ptr<bool> rootFound);

    // From the metadata, once it is read; empty (and -1) before. The id is also the prefix of the event's saved names.
    std::string Id;
    std::string DataAssetBundleName;
    std::string MusicTrack;
    std::string CurrencyNameSingular;
    std::string CurrencyNamePlural;
    std::string StarterpackItemId;
    std::string FinishpackItemId;
    int AchievementId = -1;
    bool IsPesLoaded = false;

    PesData Data;
    bool HasMetadata = false;
    std::string RootAssetBundleName;
    // The times of the schedule entry that this was loaded from, to see when they change.
    PESData Entry;

    SpritePtr ActiveGoalContainerSprite, WatermarkIcon, TopUiButtonSprite, GoalArrowSprite, GoalsDecorationSprite,
        GoalsPopupSprite, TopUiIcon;
    std::vector<SpritePtr> DiamondIcons, GoalBackgrounds, GoalDays;
    // Scene text of the three popups that the root package brings.
    std::string PopupPrefab, StarterpackBundlePrefab, BundlePopupPrefab;
    Color PrimaryColor, LightColor, DarkColor, BottomNavColor, BottomNavSelectedColor, TopBarSecondaryColor,
        IntroBackgroundColor;
    // None keeps the screen's colour.
    std::optional<Color> AffectionTextColor;
    std::map<std::string, SpritePtr, std::less<>> RewardIcons;
    DateTime StartTime, EndTime, StarterpackAvailableUntil;
    // Held for as long as the event is listed, as the universe and the rewards read it again.
    PackagePtr RootPackage;

    std::string Name;
    std::vector<std::string> Assets;

    SpritePtr GetDiamondIcon(std::size_t i) const { return i < DiamondIcons.size() ? DiamondIcons[i] : nullptr; }
    SpritePtr GetGoalBackground(std::size_t i) const
    {
        return i < GoalBackgrounds.size() ? GoalBackgrounds[i] : nullptr;
    }
    SpritePtr GetGoalDay(std::size_t i) const { return i < GoalDays.size() ? GoalDays[i] : nullptr; }
    std::size_t DiamondIconCount() const { return DiamondIcons.size(); }
    std::size_t GoalBackgroundCount() const { return GoalBackgrounds.size(); }
    std::size_t GoalDayCount() const { return GoalDays.size(); }
    SpritePtr GetRewardIcon(std::string_view reward) const;

    // From a lower-case language code to the package with the event's texts.
    std::map<std::string, std::string> GetLocalizationBundles() const { return Data.localizations; }
};

} // namespace heartwick
