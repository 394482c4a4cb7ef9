/*
 * Keeps the set of completed events and finds the event that is running. The set is one bit for
 * each event id, held in memory and saved as Base64 text, and can be merged with the back-end's
 * copy. Events with the same asset bundle form a group, whose lowest id stands for all of them.
 * CheckEvent waits for a confirmed time; its callback then chooses the event, has the panel load
 * it, reports it to analytics and tells the listeners.
 */
#include "progression/events/TaskManager.h"

#include "content/integration/VantrelIntegration.h"
#include "content/telemetry/AnalyticsManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "romance/screen/Girls.h"

#include <set>

namespace heartwick
{

namespace
{

constexpr std::string_view CompletedEventsKey = "CompletedEvents";
constexpr std::string_view SavedEventKey = "EventID";

// The ids of the events that share each package.
std::map<std::string, std::set<short>> equivalentEvents;

// Looks for an outfit kind that matches the event's reward and whose outfits are all owned; a
// reward that matches no outfit kind gives false.
bool OwnsRewardOutfits(const EventData& event)
{
    return std::ranges::any_of(Universe::OutfitTypes, [&](const std::string& kind) {
        return RewardTypeOfOutfit(kind) == event.RewardType && Girls::HasAllOutfits(kind);
    });
}

} // namespace

Ref<TaskManager> TaskManager::Current()
{
    return TheOnly<TaskManager>("Popups/Task System");
}

bool TaskManager::IsCompletedEventSet(int index)
{
    return HasEventBit(CompletedEvents, index);
}

void TaskManager::SetCompletedEventBit(int index)
{
    SetEventBit(CompletedEvents, index);
}

void TaskManager::StoreCompletedEvent()
{
    PlayerPrefs::SetString(CompletedEventsKey, ToBase64(std::string(CompletedEvents.begin(), CompletedEvents.end())));
}

void TaskManager::LoadCompletedEvents()
{
    CompletedEvents = FromBase64Safely(PlayerPrefs::GetString(CompletedEventsKey));
}

EventBits TaskManager::FromBase64Safely(std::string_view text)
{
    const std::string bytes = FromBase64(text).value_or("");
    return {bytes.begin(), bytes.end()};
}

void TaskManager::CompareAgainstVantrel()
{
    LoadCompletedEvents();
    if (!VantrelIntegration::CompletedEventsVantrel.empty())
    {
        MergeEventBits(CompletedEvents, FromBase64Safely(VantrelIntegration::CompletedEventsVantrel));
        // Follows the merge so that ids beyond the latest event are dropped whichever copy they
        // came from, before the set is saved.
        ClearEventBitsAbove(CompletedEvents, Utilities::GetLatestLTEID());
        StoreCompletedEvent();
    }
    // Each byte holds eight ids. The claims show no popup and send nothing to the back-end. A
    // claim may also set the bit of an earlier event in the same group; the loop has passed that
    // id by then, but its reward is the one being granted.
    for (int id = 0; id < std::ssize(CompletedEvents) * 8; ++id)
        if (IsCompletedEventSet(id))
            Claim(id, false, true, false);
    AutoAwardPinups();
}

void TaskManager::AutoAwardPinups()
{
    // The character's event brings its pin-up's event with it, so the second bit follows from the
    // first.
    for (const auto& [characterEvent, pinupEvent] : Universe::AutoAwardedLTEPinups)
        if (IsCompletedEventSet(characterEvent))
            SetCompletedEventBit(pinupEvent);
    for (const auto* bought : {&Universe::AutoAwardedMobileEdgeCasePinups, &Universe::AutoAwardedDLCPinups})
        for (const auto& [item, pinupEvent] : *bought)
            SetCompletedEventBit(pinupEvent);
    StoreCompletedEvent();
    GameState::QueueSave();
}

void TaskManager::LoadEquivalentEvents()
{
    // The groups are built once and then kept, so events added to the table later would not join
    // them.
    if (!equivalentEvents.empty())
        return;
    for (const EventData& event : Universe::Events)
        equivalentEvents[event.AssetBundleName].insert(event.EventID);
}

short TaskManager::GetEarliestEquivalentEvent(int id)
{
    LoadEquivalentEvents();
    const EventData* event = Universe::Events.Find(static_cast<short>(id));
    const auto group = event ? equivalentEvents.find(event->AssetBundleName) : equivalentEvents.end();
    // The set is sorted, so its first id is the lowest: if events 12 and 40 share a package, both
    // give 12. An unknown event gives its own id.
    return group == equivalentEvents.end() ? static_cast<short>(id) : *group->second.begin();
}

bool TaskManager::CompletedEquivalentEvent(int id)
{
    const EventData* event = Universe::Events.Find(static_cast<short>(id));
    if (!event)
        return false;
    LoadEquivalentEvents();
    // The event's own bit does not count, only that of another event in its group. Failing that,
    // the outfits owned decide.
    if (const auto group = equivalentEvents.find(event->AssetBundleName); group != equivalentEvents.end())
        for (const short other : group->second)
            if (other != id && IsCompletedEventSet(other))
                return true;
    return OwnsRewardOutfits(*event);
}

int TaskManager::CurrentDay()
{
    if (!currentEvent)
        return 0;
    const DateTime now = Utilities::ServerNow();
    // Asking for the day also refreshes the timer, so this is more than a plain getter.
    ShowNextEventTimer(currentEvent->EndTimeUTC - now);
    return currentEvent->DayAt(now);
}

void TaskManager::CheckEvent(bool loadEvent)
{
    if (Universe::Rules().HasTimedEvents)
        Utilities::CheckCachedServerTime(
            {this, [this, loadEvent](bool valid) { CheckEventCallback(valid, loadEvent); }});
}

void TaskManager::CheckEventCallback(bool validTime, bool loadEvent)
{
    if (!validTime)
        return;

    // The old event is kept for the comparison below, which spares a reload when the same one is
    // found again.
    const EventData* previous = std::exchange(currentEvent, nullptr);
    const DateTime now = Utilities::ServerNow();
    // If windows overlap, the first running event in table order wins.
    for (const EventData& event : Universe::Events)
        if (!currentEvent && event.IsRunningAt(now))
            currentEvent = &event;
    // Events follow each other, so one older than the event whose tasks are saved means that the clock went back.
    // Playing it would wipe the later event's tasks, and pay its own again at every return; it waits instead.
    if (const int saved = PlayerPrefs::GetInt(SavedEventKey); currentEvent && currentEvent->EventID < saved)
    {
        // Static, so the warning appears once in a run of the program however often the time is
        // checked.
        static bool reported = false;
        if (!std::exchange(reported, true))
            Log::Warning("The clock is before event {}, whose tasks are saved; no event runs until it is past.", saved);
        currentEvent = nullptr;
    }
    if (EventTasks.empty())
        HoldSavedTaskBlocks();

    if (!currentEvent || currentEvent == previous || !loadEvent)
        return;
    LoadEventInternal();
    OnLteUpdate();
    OnCurrentEventLoaded.Invoke();
}

void TaskManager::OnLteUpdate() const
{
    if (!currentEvent)
    {
        // Zeros tell analytics that no event is running.
        AnalyticsManager::OnLteUpdate(0, false, 0, 0);
        return;
    }
    const int tokens = GetClaimedEventTokens();
    // Days count from 0, hence the 1: on day 4 with 3 tokens, 2 days are missed. A player who is
    // ahead gets 0, not a negative number.
    const int missedDays = std::max(0, currentEvent->DayAt(Clock::UtcNow()) - tokens + 1);
    AnalyticsManager::OnLteUpdate(currentEvent->EventID, currentEvent->EventDuration().TotalDays() > 1, tokens,
                                  missedDays);
}

} // namespace heartwick
