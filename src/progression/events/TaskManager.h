#pragma once

#include "progression/events/EventBits.h"
#include "progression/events/EventData.h"

namespace heartwick
{

// Runs the limited-time events, and keeps the record of those whose reward the player holds.
class TaskManager : public Component
{
public:
    using TaskRewardType = heartwick::TaskRewardType;
    using EventRewardType = heartwick::EventRewardType;

    static inline EventBits CompletedEvents{0};

    static bool IsCompletedEventSet(int index);
    // In memory only; StoreCompletedEvent writes the set.
    static void SetCompletedEventBit(int index);
    static void StoreCompletedEvent();
    static void LoadCompletedEvents();
    // Damaged text gives an empty set.
    static EventBits FromBase64Safely(std::string_view text);
    // Merges the back-end's copy of the set, then grants every held reward again.
    void CompareAgainstVantrel();
    // Marks the events whose pin-up comes with a character.
    static void AutoAwardPinups();

    static void LoadEquivalentEvents();
    // The first of the events that share this one's package; an unknown id gives itself.
    static short GetEarliestEquivalentEvent(int id);
    // Whether the player already has this event's reward from somewhere else.
    static bool CompletedEquivalentEvent(int id);

    // Null while none is running.
    const EventData* CurrentEvent() const { return currentEvent; }
    // Counted from 0.
    int CurrentDay();
    // Looks for the running event, once the server has confirmed the time.
    void CheckEvent(bool loadEvent);
    void CheckEventCallback(bool validTime, bool loadEvent);
    void OnLteUpdate() const;

    // The event panel, its daily tasks and its claims.
    static bool HasLTEPanel();
    void OpenLTEPanel();
    void Claim(int eventId, bool displayPopup, bool loadReward, bool updateVantrel);
    void DebugClaim(int eventId);
    void Prestige();
    void StoreState();
    void RefundTokens();
    void AdSkipTask(int taskNumber, int minutes);
    int GetTaskId(int taskNumber) const;
    int GetClaimedEventTokens() const;
    bool IsDailyTaskCompleted() const;

    Event<> OnCurrentEventLoaded;
    // Tokens to hand back, set by inventory grants.
    int EventTokenRefund = 0;

private:
    void LoadEventInternal();
    void ShowNextEventTimer(TimeSpan remaining);

    const EventData* currentEvent = nullptr;
};

} // namespace heartwick
