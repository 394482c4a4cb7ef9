// The hub's own keys in the save store, and when the store goes to disk.

#include "content/integration/VantrelIntegration.h"
#include "content/telemetry/AnalyticsManager.h"
#include "core/data/Translations.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "engine/app/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "game/Hub.h"
#include "game/HubField.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/jobs/Job2.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

// Only ever moves an end time earlier. With a limit of 1 hour, an end 5 hours away becomes one
// hour from now, while one 20 minutes away, or already past, stays as it is.
void LimitEndTime(DateTime& endTime, DateTime now, double hours)
{
    endTime = std::min(endTime, now.AddHours(hours));
}

} // namespace

void Hub::ForceSave()
{
    TaskManager::Current()->Prestige();
    TaskManager::Current()->StoreState();
    SaveNow();
}

void Hub::Quit()
{
    // Saves first, so the save does not depend on the quit callback arriving.
    SaveBeforeExit();
    Application::Quit();
}

void Hub::OnApplicationQuit()
{
    SaveBeforeExit();
}

void Hub::SaveBeforeExit()
{
    // Until start-up has finished, the hub's fields and rows may still hold defaults, and storing
    // them would overwrite the player's progress.
    if (!UniverseReady.Value())
        return;
    // A paused game was stored when it stopped. Dating it again would lose the time since then.
    if (!isPaused)
        StoreState();
    // Runs for a paused game too, so that what was stored at the pause still reaches the disk.
    PlayerPrefs::Save();
}

void Hub::StoreState()
{
    if (!UniverseReady.Value())
        return;
    StoreFields(*this);

    for (IUpdateable* object : FrameUpdates)
    {
        // Jobs have a storing routine of their own; other updateable objects only record the
        // current time here.
        if (const auto* job = dynamic_cast<Job2*>(object))
            job->StoreStateFast();
        else
            object->SaveCurrentTime();
    }
    AnalyticsManager::SaveState();
}

void Hub::LoadState()
{
    // The count is static and outlives a scene, so it starts again from zero before the job rows
    // load.
    Job2::AvailableJobs = 0;
    Log::Guard("LoadState", [this] {
        LoadCounters();
        LoadRows();
    });
    // Needs the loaded counters and rows, because the time away is played on top of them.
    CalculateOfflineProgress();
    Achievements::CheckPlatformAchievements();
}

void Hub::LoadCounters()
{
    LoadFields(*this);
}

// Hobbies come first: skills unlock characters, and both unlock jobs.
void Hub::LoadRows()
{
    int position = 0;
    for (const Ref<Hobby2>& hobby : GetHobbiesContentPanel()->GetAllInChildren<Hobby2>(true))
    {
        hobby->LoadState();
        // The position advances for each hobby, unlocked or not. With UnlockedHobbies at 3,
        // positions 0 to 2 unlock, position 3 at level 0 stays locked, and position 5 at level 2
        // unlocks because of its level.
        if (position++ < UnlockedHobbies || hobby->Level.Value() > 0)
            hobby->Unlock(false);
    }
    Girls::Current()->CheckUnlockGirls();
    for (const Ref<Job2>& job : GetJobsContentPanel()->GetAllInChildren<Job2>(true))
        job->LoadState();
}

void Hub::NormalizeAdEndDates()
{
    // The flag is set by the same call that tests it, so the limits are applied once and later
    // calls return here.
    if (std::exchange(hasCheckedServerTime, true))
        return;
    const DateTime now = Utilities::ServerNow();
    const AdsConfig& ads = VantrelIntegration::AdsConfig();
    LimitEndTime(Boost2EndTime, now, ads.BoostMaxInHours);
    LimitEndTime(TimeSkip2EndTime, now, ads.SkipCooldownInHours);
    LimitEndTime(IncreaseIncome2EndTime, now, ads.IncreaseMoneyCooldownInHours);
    LimitEndTime(PhoneFlingAdCooldownTime, now, 1);
}

// Each kind of trouble with the save file is told once: a full disk would otherwise interrupt at every save.
void Hub::WatchStorage()
{
    KeyValueStore& store = KeyValueStore::Instance();
    static bool toldOfDamage = false;
    // The file is tested before the flag is exchanged, so the flag is spent only when there is
    // damage to tell of. Being static, it also survives a scene reload, which runs this method
    // again.
    if (store.SetAsideFile() && !std::exchange(toldOfDamage, true))
        ShowError(Format(Translations::GetTranslation("ui_save_damaged",
                                                      "Your saved game could not be read, so a new one has begun. "
                                                      "The damaged file was kept as\n{0}"),
                         store.SetAsideFile()->string()));

    store.OnSaveFailed.AddListener(this, [this](const std::string& reason) {
        // Dropping the listener at the first failure keeps later ones quiet until a new hub
        // subscribes.
        KeyValueStore::Instance().OnSaveFailed.RemoveListeners(this);
        ShowError(Format(Translations::GetTranslation("ui_save_failed",
                                                      "Your game could not be saved: {0}\nYour last save is safe, "
                                                      "and the game will keep trying."),
                         reason));
    });
}

} // namespace heartwick
