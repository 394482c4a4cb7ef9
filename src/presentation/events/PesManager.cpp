/*
 * Loads the scheduled parallel events from their packages and keeps track of the one being played.
 * The static LoadPes takes a schedule, makes one PesManager for each entry and awaits their
 * loading one after another, then updates the remembered ids, the saves and the store buttons and
 * tells the listeners. The member LoadPes does one event in stages: metadata from the root
 * package, then times, then sprites, popups and colours. Each stage can end the load early, and
 * HasMetadata and IsPesLoaded record how far it came.
 */
#include "presentation/events/PesManager.h"

#include "content/backend/RecordJson.h"
#include "content/packages/AssetBundleManager.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/SavedDate.h"
#include "core/time/ServerClock.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/StoreRequests.h"

#include "engine/ui/Theme.h"

#include <charconv>

namespace heartwick
{
namespace
{

constexpr const char* AchievementIconPackage = "images/achievements";

// The hub's asset manager is dereferenced unchecked, so it must exist before an event is loaded.
AssetBundleManager& Packages()
{
    return *GameState::AssetManager;
}

// Each of the keys in turn; a missing one leaves its slot empty.
void LoadAssets(const Package& package, std::initializer_list<std::pair<SpritePtr*, const char*>> slots)
{
    for (const auto& [slot, key] : slots)
        if (!(*slot = package.LoadSprite(key)))
            Log::Error("[PesManager] Failed to load asset \"{}\"", key);
}

// The base name followed by 1, 2 and so on, up to the first that is missing.
std::vector<SpritePtr> LoadAssetsNumbered(const Package& package, std::string_view baseName)
{
    // Numbers start at 1 but the list at 0, so "diamondBundleSprite1" becomes element 0. With 1, 2
    // and 4 in the package the result holds two sprites, as the gap at 3 ends the search.
    std::vector<SpritePtr> found;
    for (int i = 1;; ++i)
    {
        SpritePtr sprite = package.LoadSprite(fmt::format("{}{}", baseName, i));
        if (!sprite)
            break;
        found.push_back(std::move(sprite));
    }
    if (found.empty())
        Log::Error("[PesManager] No assets found with base name \"{}\" while loading numbered assets", baseName);
    return found;
}

std::string LoadTemplate(const Package& package, const std::string& baseName)
{
    // An event may name no popup, which is no error. A named one that is missing is logged, and
    // the caller gets empty text in both cases.
    if (baseName.empty())
        return {};
    const std::string name = baseName + " Mobile";
    std::optional<std::string> text = package.LoadText(name);
    if (!text)
        Log::Error("[PesManager] Failed to load asset \"{}\"", name);
    return text.value_or("");
}

// Overrides of 0 keep the event's own times.
DateTime Overridden(DateTime own, std::int64_t saved)
{
    return saved != 0 ? SavedDate::FromBinary(saved) : own;
}

// A colour of the theme that the event names; none when it names none, or one that the theme lacks.
std::optional<Color> ThemeColor(std::string_view name, std::string_view key)
{
    if (Trim(name).empty())
        return std::nullopt;
    std::optional<Color> color = Theme::FindColor(name);
    if (!color)
        Log::Error("[PesManager] The event's \"{}\" names \"{}\", which is no colour of the theme", key, name);
    return color;
}

} // namespace

void PesManager::SetActive(std::shared_ptr<PesManager> pes)
{
    // The id has to be read before the pointer is moved from on the next line. Null clears both
    // the saved prefix and the active event.
    PlayerPrefs::ActiveEventId = pes ? pes->Id : std::string();
    ActivePES = std::move(pes);
}

std::string PesManager::ActiveCurrencyName(bool plural)
{
    if (!ActivePES)
        return {};
    return plural ? Translations::GetTranslation("currency_name_p", ActivePES->CurrencyNamePlural)
                  : Translations::GetTranslation("currency_name", ActivePES->CurrencyNameSingular);
}

// Walks the text field by field, with `at` as the position reached. The full form is 19
// characters: 14 for the fields and 5 for the separators. Text that doesn't fit gives nothing
// instead of a guessed time.
std::optional<DateTime> PesManager::ParseTime(std::string_view text)
{
    // "yyyy-MM-dd HH:mm:ss": the digits of each field, and the character after it.
    static constexpr std::pair<std::size_t, char> Fields[] = {{4, '-'}, {2, '-'}, {2, ' '}, {2, ':'}, {2, ':'}, {2, 0}};
    int values[std::size(Fields)] = {};
    std::size_t at = 0;
    for (std::size_t i = 0; i < std::size(Fields); ++i)
    {
        const auto [digits, separator] = Fields[i];
        if (text.size() < at + digits)
            return std::nullopt;
        const char* first = text.data() + at;
        const auto [end, error] = std::from_chars(first, first + digits, values[i]);
        // The number must fill its whole width: for "7:" the parsing stops at the colon, one
        // character short, and the text is refused.
        if (error != std::errc{} || end != first + digits)
            return std::nullopt;
        at += digits;
        // The comparison also steps past the separator. The last field has 0 for one, so nothing
        // is expected after the seconds.
        if (separator != 0 && (at >= text.size() || text[at++] != separator))
            return std::nullopt;
    }
    const auto [year, month, day, hour, minute, second] = values;
    constexpr int LastHour = 23;
    constexpr int LastMinute = 59;
    // Comparing `at` with the size refuses text that goes on after the seconds.
    if (at != text.size() || month < 1 || month > 12 || day < 1 || day > 31 || hour > LastHour || minute > LastMinute ||
        second > LastMinute)
        return std::nullopt;
    return DateTime::FromDate(year, month, day, hour, minute, second);
}

std::shared_ptr<PesManager> PesManager::FindLoaded(std::string_view id)
{
    // Events are listed before their metadata is read, so one that is still loading isn't found by
    // its id yet.
    for (const auto& pes : LoadedPES)
        if (pes && pes->Id == id)
            return pes;
    return nullptr;
}

SpritePtr PesManager::GetRewardIcon(std::string_view reward) const
{
    const auto found = RewardIcons.find(reward);
    return found != RewardIcons.end() ? found->second : nullptr;
}

AsyncTask PesManager::LoadPes(std::vector<PESData> schedule)
{
    // An empty schedule changes nothing: the events loaded earlier stay listed.
    if (schedule.empty() || PesSchedule::IsUnchanged(LoadedPES, schedule))
        co_return;
    // The event being played survives this, since ActivePES holds its own reference. It is then no
    // longer the object that the new list holds for the same id.
    LoadedPES.clear();
    StoreRequests::ForgetEventButtons();

    // An event whose metadata could not be read keeps its slot's old id, so that the clean-up spares its save.
    bool metadataFailed = false;
    for (std::size_t i = 0; i < schedule.size(); ++i)
    {
        auto pes = std::make_shared<PesManager>();
        // Listed before it loads, and kept when loading fails, so that LoadedPES[i] goes with
        // schedule[i].
        LoadedPES.push_back(pes);
        auto rootFound = std::make_shared<bool>(false);
        co_await pes->LoadPes(schedule[i], rootFound);
        const std::string slot = fmt::format("{}{}", LAST_PES_ID_KEY, i);
        if (pes->HasMetadata)
            PlayerPrefs::SetString(slot, pes->Id, true);
        else
            metadataFailed = true;
    }

    // Drops the key without a number, then the slots that this schedule doesn't fill: with two
    // events, slots 0 and 1 were handled above and 2 to 9 are deleted.
    PlayerPrefs::DeleteKey(LAST_PES_ID_KEY, false, true);
    for (std::size_t k = schedule.size(); k < static_cast<std::size_t>(MAXIMUM_ACTIVE_PES); ++k)
        PlayerPrefs::DeleteKey(fmt::format("{}{}", LAST_PES_ID_KEY, k), false, true);
    if (!metadataFailed)
        PlayerPrefs::CleanUpActivePes();
    else
        Log::Warning("[PesManager] An event could not be read, so no saved event is cleaned up.");

    // Set before the buttons are built and the listeners run, so that both find it true.
    Initialized = true;
    StoreRequests::BuildEventButtons();
    OnPesLoaded.Invoke(LoadedPES);
}

AsyncTask PesManager::LoadPes(PESData overrides, std::shared_ptr<bool> rootFound)
{
    // Stored before anything can fail, so that even an event without a package can be compared
    // with the next schedule.
    Entry = overrides;
    const PackagePtr root = co_await Packages().GetBundleAsync(overrides.AssetBundle, true);
    Log::Info("[PesManager] Loading PES data... {}", overrides.AssetBundle);
    if (!root)
    {
        // One missing event leaves the rest of the schedule to load.
        Log::Error("[PesManager] The package {} of a scheduled event is missing.", overrides.AssetBundle);
        co_return;
    }
    *rootFound = true;
    // Stays false through every early return below and turns true only at the very end.
    IsPesLoaded = false;

    const std::optional<std::string> json = root->LoadText("PesData.json");
    const std::optional<PesData> data = json ? Wire::FromJson<PesData>(*json) : std::nullopt;
    if (!data)
    {
        Log::Error("[PesManager] Failed to load PesData.json");
        co_return;
    }
    RootAssetBundleName = overrides.AssetBundle;
    // Checked before Data and HasMetadata are set, so an unsupported version counts as unread and
    // leaves the id empty.
    if (data->version != 0)
    {
        Log::Error("[PesManager] Unsupported PES metadata version");
        co_return;
    }
    Data = *data;
    // Set before the art is fetched: an event that is over, or whose art is missing, still has its
    // id remembered by the schedule's loader.
    HasMetadata = true;
    Id = Data.id;
    Name = Data.name;
    CurrencyNamePlural = Data.currencyNamePlural;
    CurrencyNameSingular = Data.currencyNameSingular;
    StarterpackItemId = Data.starterpackItemId;
    FinishpackItemId = Data.finishpackItemId;
    MusicTrack = Data.musicTrack;
    DataAssetBundleName = Data.dataAssetBundleName;
    AchievementId = Data.achievementId;
    Assets = Data.assets;

    const PackagePtr art = co_await Packages().GetBundleAsync(DataAssetBundleName, true);
    if (!art)
    {
        Log::Error("[PesManager] Could not load asset bundle containing PES assets");
        co_return;
    }

    // A time that can't be parsed becomes a default DateTime, which an override below can still
    // replace.
    StartTime = ParseTime(Data.startTime).value_or(DateTime{});
    EndTime = ParseTime(Data.endTime).value_or(DateTime{});
    // Counted from the event's own start, before the override replaces it. With an own start at
    // 10:00, 48 hours and an overridden start at 12:00, the offer still ends at 10:00 two days on,
    // unless EndOfStarter is given.
    StarterpackAvailableUntil = StartTime.AddHours(Data.starterpackDurationHours);
    StartTime = Overridden(StartTime, overrides.StartOfPES);
    EndTime = Overridden(EndTime, overrides.EndOfPES);
    StarterpackAvailableUntil = Overridden(StarterpackAvailableUntil, overrides.EndOfStarter);
    // An event that is over keeps its metadata and times but gets no sprites, popups or colours,
    // and RootPackage stays null.
    if (Utilities::ServerNow() > EndTime)
    {
        Log::Info("[PesManager] Current PES is not scheduled for the future; not loading assets");
        Packages().UnloadBundle(art);
        co_return;
    }

    LoadAssets(*art, {{&ActiveGoalContainerSprite, "activeGoalContainerSprite"},
                      {&WatermarkIcon, "watermarkIconSprite"},
                      {&TopUiButtonSprite, "topUiButtonSprite"},
                      {&GoalArrowSprite, "goalArrowSprite"},
                      {&GoalsDecorationSprite, "goalsDecorationSprite"},
                      {&GoalsPopupSprite, "goalsPopupSprite"},
                      {&TopUiIcon, "pesTopUiIcon"}});
    DiamondIcons = LoadAssetsNumbered(*art, "diamondBundleSprite");
    // The names cross: the numbered days are the backgrounds of the goal groups, and the one background is each
    // goal's day badge.
    GoalBackgrounds = LoadAssetsNumbered(*art, "goalDaySprite");
    // The slot must exist before its address is taken below. GoalDayCount is therefore 1 even when
    // the sprite is missing, and GetGoalDay(0) then returns null.
    GoalDays.assign(1, nullptr);
    LoadAssets(*art, {{&GoalDays[0], "goalBackgroundSprite1"}});

    // Popups come from the root package, unlike the sprites above, which come from the art
    // package.
    PopupPrefab = LoadTemplate(*root, Data.popupPrefab);
    StarterpackBundlePrefab = LoadTemplate(*root, Data.starterpackBundlePrefab);
    BundlePopupPrefab = LoadTemplate(*root, Data.bundlePopupPrefab);

    PrimaryColor = Utilities::ColorFromHex(Data.primaryColor);
    LightColor = Utilities::ColorFromHex(Data.lightColor);
    DarkColor = Utilities::ColorFromHex(Data.darkColor);
    BottomNavColor = Utilities::ColorFromHex(Data.bottomNavColor);
    BottomNavSelectedColor = Utilities::ColorFromHex(Data.bottomNavSelectedColor);
    TopBarSecondaryColor = Utilities::ColorFromHex(Data.topBarSecondaryColor);
    IntroBackgroundColor = Utilities::ColorFromHex(Data.introBackgroundColor);
    AffectionTextColor = ThemeColor(Data.affectionTextColor, "affectionTextColor");

    // This package is optional: without it the load goes on, and all reward icons are looked for
    // in the event's art.
    const PackagePtr achievements = co_await Packages().GetBundleAsync(AchievementIconPackage, true);
    for (const auto& [word, spriteName] : Data.rewardIcons)
    {
        // The case of the name doesn't matter: "Achievement_gold" is taken from the achievements
        // package, "gold" from the event's art. Testing the pointer first also keeps the next line
        // from dereferencing null.
        const bool fromAchievements = achievements && ToLower(spriteName).starts_with("achievement");
        SpritePtr sprite = (fromAchievements ? *achievements : *art).LoadSprite(spriteName);
        // A missing icon gets no entry, so GetRewardIcon returns null for its word, as it does for
        // an unknown one.
        if (!sprite)
            Log::Error("[PesManager] Failed to load reward icon \"{}\" (\"{}\")", word, spriteName);
        else
            RewardIcons.emplace(word, std::move(sprite));
    }
    if (achievements)
        Packages().UnloadBundle(achievements);
    // Released only now, as the reward icons above may still come from it.
    Packages().UnloadBundle(art);
    // These two come last, so an event with IsPesLoaded set has been through every stage and holds
    // its root package.
    RootPackage = root;
    IsPesLoaded = true;
    Log::Info("[PesManager] Done loading PES data");
}

} // namespace heartwick
