/*
 * Serves as the hub that other code reaches through static calls, and decides when its state is
 * written. QueueSave and QueueQuickSave only set flags and timers; RunSaveQueue counts these down
 * in frame time and turns them into a local save and then a cloud save. Registered objects are
 * advanced by UpdateProgress with scaled time. Without a current hub a save request is dropped and
 * the purchased multiplier is 1.
 */
#include "core/hub/GameState.h"

#include "core/data/Universe.h"
#include "core/hub/SceneComponents.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/SpeedBoosts.h"

namespace heartwick
{
namespace
{

constexpr float SaveDelaySeconds = 5;
// Each change restarts the delay, so a player who never stops tapping would otherwise never be saved.
constexpr float LongestSaveDelaySeconds = 60;
constexpr double SecondsBetweenCloudSaves = 300;
constexpr double QuickCloudSaveDelay = 2;

} // namespace

Ref<GameState> GameState::currentState;
ReactiveProperty<bool> GameState::UniverseReady{false};
QueuedReactiveProperty<double> GameState::TotalIncome{-1};
QueuedReactiveProperty<std::int64_t> GameState::HeartCount{0};
DateTime GameState::EndOfSale = DateTime::FromDate(2024, 11, 27, 4);

Ref<Node> GameState::GetJobsContentPanel()
{
    return OnCanvas("Jobs/Scroll View/Content Panel");
}

Ref<Node> GameState::GetHobbiesContentPanel()
{
    return OnCanvas("Hobbies/Scroll View/Content Panel");
}

Ref<Node> GameState::FindChild(std::string_view path) const
{
    const Ref<Node> child = Find(path);
    if (!child)
        Log::Error("Child is null: {}", path);
    return child;
}

void GameState::Show(std::string_view path, bool shown) const
{
    if (const Ref<Node> child = FindChild(path))
        child->SetActive(shown);
}

void GameState::ShowError(const std::string& text) const
{
    if (const Ref<Label> label = FindChild<Label>("Popups/Error Dialog/Error Text"))
        label->SetText(text);
    // Opens the dialog even if its label was not found; FindChild has logged that.
    Show("Popups/Error Dialog");
}

IUpdateable::~IUpdateable()
{
    // Without this the list would keep a pointer to a destroyed object.
    GameState::UnregisterUpdate(this);
}

void GameState::RegisterUpdate(IUpdateable* object)
{
    // A second entry would advance the object twice per update.
    if (std::ranges::count(FrameUpdates, object) == 0)
        FrameUpdates.push_back(object);
}

void GameState::UnregisterUpdate(IUpdateable* object)
{
    std::erase(FrameUpdates, object);
}

float GameState::PurchasedMultiplier()
{
    if (!currentState)
        return 1;
    SpeedBoosts boosts = currentState->BoostsAt(Clock::UtcNow());
    // boosts is a local copy, so the fixed factors replace the permanent ones for this result
    // only.
    if (Universe::Rules().FixedPermanentBoosts)
        boosts.PermanentFactors = PESBoostValues;
    return SpeedFactor(boosts);
}

int GameState::PurchasedAdMultiplier()
{
    return SaturateCast<int>(PurchasedMultiplier());
}

void GameState::UpdateProgress(float dt, bool includePurchasedMultiplier)
{
    // With a dt of 0.5, a TimeMultiplier of 2 and a purchased factor of 3, the objects advance by
    // 3.
    AdvanceEach(FrameUpdates, dt * TimeMultiplier.Value() * (includePurchasedMultiplier ? PurchasedMultiplier() : 1));
}

void GameState::QueueSave()
{
    if (const Ref<GameState> hub = currentState)
    {
        hub->queueSave = true;
        hub->timeSinceLastQueue = SaveDelaySeconds;
    }
}

void GameState::QueueQuickSave()
{
    if (const Ref<GameState> hub = currentState)
    {
        hub->queueSave = true;
        hub->timeSinceLastQueue = 0;
        // Backdates the last cloud save by 298 seconds, so the 300 second gap is passed after 2
        // more.
        hub->lastCloudSave = Clock::TimeSinceSceneLoad() - (SecondsBetweenCloudSaves - QuickCloudSaveDelay);
    }
}

void GameState::RunSaveQueue()
{
    // A quick save passes at once because its delay is 0. A plain one waits until 5 seconds after
    // the last request, or 60 seconds in all if requests keep coming.
    if (queueSave && (timeSinceLastQueue <= 0 || timeSinceFirstQueue >= LongestSaveDelaySeconds))
    {
        SaveNow();
    }
    else if (queueSave)
    {
        timeSinceLastQueue -= Clock::DeltaTime();
        timeSinceFirstQueue += Clock::DeltaTime();
    }

    // SaveNow sets queueCloudSave, so a cloud save follows a local one, and several local saves
    // within the gap share one cloud save.
    if (queueCloudSave && Clock::TimeSinceSceneLoad() - lastCloudSave > SecondsBetweenCloudSaves)
    {
        CloudSave(false);
        queueCloudSave = false;
    }
}

void GameState::SaveNow()
{
    StoreState();
    queueSave = false;
    timeSinceFirstQueue = 0;
    queueCloudSave = true;
    PlayerPrefs::Save();
}

void GameState::Describe(Fields& fields)
{
    fields("MoneyText", MoneyText);
    fields("DiamondText", DiamondText);
}

} // namespace heartwick
