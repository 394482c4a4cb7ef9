/*
 * Runs the start of a main scene as one chain of coroutines: load the tables if they are not
 * loaded yet, select the universe, bind the icons, then initialise three panels one after another.
 * The tables outlive a run, so a later call goes straight to the universe. LoadFirst hands no
 * result back; Run asks Loaded() again to learn whether it worked. Auto-awarded pin-ups are
 * indexed only outside an event, once the panels are done.
 */
#include "game/UniverseStartup.h"

#include "content/integration/ServerItem.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/EventData.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "presentation/events/PesManager.h"
#include "progression/hobbies/HobbyPanel.h"
#include "progression/jobs/JobPanel.h"
#include "romance/dates/DatePanel.h"
#include "romance/models/BoyModel.h"

namespace heartwick::UniverseStartup
{
namespace
{

using namespace Universe;

AssetBundleManager& Packages()
{
    return *GameState::AssetManager;
}

// Both packages are fetched before a table is read, so a failed try leaves nothing behind for the next.
AsyncTask LoadFirst()
{
    Log::Info("[Universe] Loading {}", UNIVERSE_DATA_BUNDLE_NAME);
    const PackagePtr gameData = co_await Packages().GetBundleAsync(UNIVERSE_DATA_BUNDLE_NAME, false);
    if (!gameData)
    {
        Log::Error("[Universe] {} could not be loaded.", UNIVERSE_DATA_BUNDLE_NAME);
        co_return;
    }
    const PackagePtr eventTables = co_await Packages().GetBundleAsync(EVENT_TABLES_BUNDLE_NAME, false);
    if (!eventTables)
    {
        Log::Error("[Universe] {} could not be loaded.", EVENT_TABLES_BUNDLE_NAME);
        // The first package is released here because the next try fetches both again from the
        // start.
        Packages().UnloadBundle(gameData);
        co_return;
    }
    LoadTables(*gameData, *eventTables);
    Packages().UnloadBundle(eventTables);
}

// In an event, its own icons win over the main game's.
AsyncTask LoadIcons()
{
    std::vector<std::string> names(1, ICON_BUNDLE_NAME);
    if (PES && PesManager::ActivePES)
        names.push_back(PesManager::ActivePES->DataAssetBundleName);
    std::vector<PackagePtr> packages;
    for (const std::string& name : names)
    {
        const PackagePtr package = co_await Packages().GetBundleAsync(name, false);
        if (package)
            packages.push_back(package);
    }
    // The main game's icons come first and the event's last. A package that did not load is left
    // out without an error, so the list may be empty.
    BindIcons(packages);
    for (const PackagePtr& package : packages | std::views::reverse)
        Packages().UnloadBundle(package);
}

// An existing key is left alone: if events 3 and 7 both lead to the same item and 3 stands first
// in the table, the item stays with 3. A name that does not parse is logged and indexed nowhere.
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
        // Zero or less means that the event awards no character.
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

AsyncTask Run(Callback<> onSuccess, Callback<> onFailure)
{
    if (!Loaded())
        co_await LoadFirst();
    if (!Loaded())
    {
        onFailure();
        co_return;
    }
    SetCurrentUniverse(PES ? ParallelUniverse : MainUniverse);
    co_await LoadIcons();

    const Ref<GameState> hub = GameState::currentState;
    co_await hub->At<HobbyPanel>("Hobbies").Init();
    co_await hub->At<JobPanel>("Jobs").Init();
    co_await hub->At<DatePanel>("Girls/Popups/Dating").Init();
    if (!PES)
        LoadAutoAwardedPinups();

    // The caller's handler is called before the change of universe is announced, so subscribers to
    // that event come second.
    onSuccess();
    OnCurrentUniverseChanged.Invoke(CurrentUniverse());
}

} // namespace heartwick::UniverseStartup
