// Fetching the registry's packages, and what has to be bound anew for each main scene.

#include "content/integration/ServerItem.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/EventData.h"
#include "core/data/GiftModel.h"
#include "core/data/OutfitModel.h"
#include "core/data/TableLoaders.h"
#include "core/hub/GameState.h"
#include "presentation/events/PesManager.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/JobPanel.h"
#include "romance/dates/DatePanel.h"
#include "romance/models/BoyModel.h"

namespace heartwick::Universe
{
namespace
{

constexpr const char* EventTablesPackage = "lte_data/data";
constexpr const char* IconPackage = "images/gifts";

bool loaded = false;

AssetBundleManager& Packages()
{
    return *GameState::AssetManager;
}

// Both packages are fetched before a table is read, so a failed try leaves nothing behind for the next.
AsyncTask InitFirst()
{
    Log::Info("[Universe] Loading {}", UNIVERSE_DATA_BUNDLE_NAME);
    const PackagePtr gameData = co_await Packages().GetBundleAsync(UNIVERSE_DATA_BUNDLE_NAME, false);
    if (!gameData)
    {
        Log::Error("[Universe] {} could not be loaded.", UNIVERSE_DATA_BUNDLE_NAME);
        co_return;
    }
    const PackagePtr eventTables = co_await Packages().GetBundleAsync(EventTablesPackage, false);
    if (!eventTables)
    {
        Log::Error("[Universe] {} could not be loaded.", EventTablesPackage);
        Packages().UnloadBundle(gameData);
        co_return;
    }

    SetCurrentUniverse(MainUniverse);
    TableLoaders::LoadEventTables(*eventTables);
    Packages().UnloadBundle(eventTables);
    TableLoaders::LoadMainTables(*gameData, MainUniverse);
    loaded = true;
}

// Every slot is overwritten, whether or not the package has its sprite.
void ProcessGiftIcons(const Package& icons)
{
    for (GiftModel& gift : Gifts())
        gift.Sprite = icons.LoadSprite(gift.SpriteKey);
    for (OutfitModel& outfit : Outfits)
        outfit.Sprite = icons.LoadSprite(outfit.SpriteKey);
}

// Only the gifts that have no icon yet get theirs from this package.
void LoadGiftIconsFromBundle(const Package& icons)
{
    for (GiftModel& gift : Gifts())
    {
        if (gift.GetSprite())
            continue;
        gift.SetSprite(icons.LoadSprite(gift.GetDefaultSpriteKey()));
        for (const auto& [character, spriteKey] : gift.GetOverrideSpriteKeys())
            gift.SetSprite(character, icons.LoadSprite(spriteKey));
    }
}

// In an event, its own icons win over the main game's.
AsyncTask LoadGiftIcons()
{
    std::vector<std::string> names(1, IconPackage);
    if (PES && PesManager::ActivePES)
        names.push_back(PesManager::ActivePES->DataAssetBundleName);
    std::vector<PackagePtr> packages;
    for (const std::string& name : names)
    {
        const PackagePtr package = co_await Packages().GetBundleAsync(name, false);
        if (package)
            packages.push_back(package);
    }

    for (const PackagePtr& package : packages)
        ProcessGiftIcons(*package);
    for (const PackagePtr& package : packages | std::views::reverse)
    {
        LoadGiftIconsFromBundle(*package);
        Packages().UnloadBundle(package);
    }
}

void IndexPinupByItem(std::map<ServerItem, short>& pinups, const BoyModel& boy, short eventId)
{
    if (const std::optional<ServerItem> item = ParseServerItem(boy.Name))
        pinups.emplace(*item, eventId);
    else
        Log::Error("Invalid item name {}", boy.Name);
}

// The first event in the table that awards a character is the one whose pin-up comes with him.
void LoadAutoAwardedPinups()
{
    for (const EventData& event : Events)
    {
        if (event.RewardBoyID <= 0)
            continue;
        const BoyModel* boy = Boys().Find(event.RewardBoyID);
        if (!boy)
            Log::Error("Event {} awards character {}, who does not exist.", event.EventID, event.RewardBoyID);
        else if (boy->GirlType == GirlType::LTE)
            AutoAwardedLTEPinups.emplace(boy->LowestEquivalentNewGirlEvent, event.EventID);
        else if (boy->GirlType == GirlType::DLC)
            IndexPinupByItem(AutoAwardedDLCPinups, *boy, event.EventID);
        else if (boy->GirlType == GirlType::MobileEdgeCase)
            IndexPinupByItem(AutoAwardedMobileEdgeCasePinups, *boy, event.EventID);
    }
}

} // namespace

AsyncTask Init(Callback<> onSuccess, Callback<> onFailure)
{
    if (!loaded)
        co_await InitFirst();
    if (!loaded)
    {
        onFailure();
        co_return;
    }
    SetCurrentUniverse(PES ? ParallelUniverse : MainUniverse);
    co_await LoadGiftIcons();

    const Ref<GameState> hub = GameState::currentState;
    co_await hub->At<HobbyPanel>("Hobbies").Init();
    co_await hub->At<JobPanel>("Jobs").Init();
    co_await hub->At<DatePanel>("Girls/Popups/Dating").Init();
    if (!PES)
        LoadAutoAwardedPinups();

    onSuccess();
    OnCurrentUniverseChanged.Invoke(CurrentUniverse());
}

AsyncTask InitPes(std::string pesBundleName)
{
    if (PES)
    {
        Log::Error("Tried to load a PES while in the PES.  Keeping the original PES loaded.");
        co_return;
    }
    if (pesBundleName.empty())
        throw std::invalid_argument("pesBundleName");

    const PackagePtr package = co_await Packages().GetBundleAsync(pesBundleName, true);
    ParallelUniverse = UniverseData(UNIVERSE_ID_PES);
    if (package)
        TableLoaders::LoadPesTables(*package, ParallelUniverse);
    else
        Log::Error("Failed to load PES bundle ({})", pesBundleName);
}

} // namespace heartwick::Universe
