// Prestige, which trades the run for speed, and the hard reset, which wipes the game.

#include "content/telemetry/AnalyticsManager.h"
#include "core/data/Translations.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/SceneLoader.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "game/Hub.h"
#include "game/HubField.h"
#include "presentation/toasts/Notifications.h"
#include "progression/achievements/Achievements.h"
#include "progression/events/TaskManager.h"
#include "progression/hobbies/Hobby2.h"
#include "progression/hobbies/HobbyAvatar.h"
#include "progression/jobs/Job2.h"
#include "progression/profile/Skills.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "services/ads/AdManager.h"
#include "tutorial/IntroProvider.h"
#include "tutorial/IntroScreen.h"

namespace heartwick
{
namespace
{

template <class Row>
void ResetRows(std::vector<Ref<Row>>& rows)
{
    for (const Ref<Row>& row : std::vector(rows))
        if (row)
            row->Reset();
    rows.clear();
}

// Outfits and gilding are kept.
template <class Row>
void ClearRowStates(const Ref<Node>& list)
{
    if (list)
        for (const Ref<Row>& row : list->GetAllInChildren<Row>(true))
            row->ClearState(true);
}

// The hub's own keys go by its list of fields; these belong to the screens.
void DeleteRunKeys()
{
    constexpr int SkillKeyCount = 12;
    DeletePrestigeKeys();
    for (const char* key : {"GirlsUnlocked", "CurrentGirl"})
        PlayerPrefs::DeleteKey(key);
    for (int i = 0; i < SkillKeyCount; ++i)
        PlayerPrefs::DeleteKey("Skill" + std::to_string(i));
}

} // namespace

void Hub::PrepareReset()
{
    FrameUpdates.clear();
    std::ranges::fill(Album::AlbumSprites(), nullptr);
    ResetRows(Job2::ActiveJobs);
    Job2::AvailableJobs = 0;
    ResetRows(Hobby2::ActiveHobbies);
    HobbyAvatar::ActiveHobby = nullptr;
    Hobby2::AvailableHobbies.clear();
    Skills::Current()->Reset();
    FreeTime::Reset();
    RestartFields(*this, false);
    Initialized = false;
    IntroScreen::SetTutorialState(IntroScreen::State::GirlsActive);
    Notifications::Clear();
    Album::Clear();

    UniverseReady.RemoveAllListeners();
    UniverseReady.Set(false);
    Translations::CurrentLanguage.RemoveAllListeners();
    AdManager::AdAvailable.RemoveAllListeners();
}

void Hub::CheckMaxCapBeforePrestige()
{
    if (TimeMultiplier.Value() >= MaximumPrestige)
        Show("Popups/Confirm Capped Reset");
    else
        Prestige();
}

void Hub::Prestige()
{
    // A second tap before the scene has gone would store the old multiplier over the new one.
    if (!UniverseReady.Value())
        return;
    // What the player keeps must be stored while there is still a game to store.
    StoreState();
    PrepareReset();

    // The cap is applied when the next scene loads the multiplier.
    const float pending = PendingPrestige.Value();
    const float multiplier = std::max(TimeMultiplier.Value(), TimeMultiplier.Value() + pending);
    PendingPrestige.Set(0);
    PlayerPrefs::SetFloat("TimeMultiplier", multiplier);

    DeleteRunKeys();
    ClearRowStates<Girl>(Find("Girls/Girl List/Scroll View/Content Panel"));
    ClearRowStates<Hobby2>(GetHobbiesContentPanel());
    ClearRowStates<Job2>(GetJobsContentPanel());

    if (pending == 0 || TimeMultiplier.Value() >= MaximumPrestige)
    {
        Achievements::Current()->ForceAchievement(Achievements::FutileResetBoostAchievement);
        // Its diamonds are kept, but not its bonus.
        PlayerPrefs::SetInt("GameStateDiamonds", PlayerResources::Diamonds());
        PendingPrestige.Set(0);
    }

    TaskManager::Current()->StoreState();
    Skills::Current()->StoreState();
    PlayerPrefs::Save();
    AnalyticsManager::OnSoftReset(multiplier);
    Scene::Load(TitleSceneName);
}

void Hub::ResetAll()
{
    PrepareReset();
    TaskManager::CompletedEvents = EventBits{0};
    RestartFields(*this, true);
    TimeMultiplier.Set(1);
    Achievements::Current()->Clear();
    Girl::Reset(false);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("Prereg", 1);
    PlayerPrefs::SetInt("PlayfabInventory", 0);
    PlayerPrefs::SetInt("PlayfabAwardedItems", 0);
    PlayerPrefs::SetInt("DO-NOT-BACKUPMNM_SEEN_PP", 1);
    // This also writes the store to disk.
    Settings::SaveState();

    IsHardReset = true;
    AnalyticsManager::OnHardReset();
    Scene::Load(TitleSceneName);
}

void Hub::CheckPrestigeTutorial(float value)
{
    const Ref<IntroScreen> guide = IntroScreen::Current();
    if (guide->GetNode().ActiveSelf() || IntroProvider::Current()->GetNode().ActiveSelf())
        return;
    if (value > 1)
        guide->PrestigeStart();
    if (TimeMultiplier.Value() > 1 && TimeMultiplier.Value() < value)
        guide->PrestigeReminder();
}

} // namespace heartwick
