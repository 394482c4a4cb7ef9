#pragma once

#include "core/data/EventData.h"
#include "core/economy/EventBits.h"
#include "progression/events/Task.h"

namespace heartwick
{

// Runs the limited-time events, and keeps the record of those whose reward the player holds. It sits on the event
// panel, "Popups/Task System": the panel's files are TaskManagerPanel.cpp, the daily tasks TaskManagerTasks.cpp and
// the rewards TaskManagerClaims.cpp.
class TaskManager : public Component
{
public:
    // The scene's own, or null.
    static Ref<TaskManager> Current();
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

    // The panel.
    static bool HasLTEPanel();
    void OpenLTEPanel();
    void LoadEventInternal();
    Ref<Node> GetTaskTransform(int taskNumber);
    void SetTask(Task* task, Node& ui);
    int UpdateDayIcons();
    void UpdateMissedRewardIcon(EventRewardType previousEventRewardType, std::string_view prefix);
    void UpdateAdButton(Node& ui, bool enabled, std::int64_t remaining);
    void ClaimTaskUI(Task& task, Node& ui);
    // The rewarded-ad skip of a card; the button shows only while the ad service runs.
    void WatchSkipAd(int taskNumber);

    // Rewards.
    void Claim(const TaskData& task);
    void ClaimUI(const TaskData& task, std::string_view rewardText);
    void Claim(int eventId, bool displayPopup, bool loadReward, bool updateVantrel);
    void InstaFinish(int tokens, bool updateVantrel, bool displayPopup);
    static void UnlockBoysOutfit(int girlId, int giftId);
    static void UnlockNewBoy(int girlId);
    void DebugClaim(int eventId);

    // Daily tasks.
    void GetTasks();
    void LoadState();
    void StoreState();
    void Prestige();
    void UpdateTask(Task& task, Node& ui);
    void EnableTask(int i, Node& ui);
    void EnableTask(Task& task, Node& ui);
    void EnableTaskUI(Task& task, Node& ui);
    void CompleteTask(Task& task, Node& ui);
    void ClaimTask(Task& task, Node& ui);
    void PurchaseTask(int i, Node& ui);
    void AdSkipTask(int taskNumber, int minutes);
    void UpdateTimeBlockRequirement();
    // While no event's slots are loaded (before the server's time answers, or with the clock before the event whose
    // tasks are saved), the blocks that the saved slots hold stay held, so that jobs cannot take them meanwhile.
    static void HoldSavedTaskBlocks();
    void RefundTokens();
    int GetTaskId(int taskNumber) const;
    int GetClaimedEventTokens() const;
    bool IsDailyTaskCompleted() const;
    void DebugResetAll();
    // Today's slot of a card, or null on a day without tasks.
    Task* TodaysTask(int taskNumber);

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    Event<> OnCurrentEventLoaded;
    // Tokens to hand back, set by inventory grants.
    int EventTokenRefund = 0;
    // The template of a day icon.
    Ref<Node> TaskDay;
    std::vector<Task> EventTasks;

private:
    static AsyncTask LoadLTEData(Ref<TaskManager> self);
    static AsyncTask LoadRewardsImage(Ref<TaskManager> self);
    // The pictures of the event rewards alone, for a claim made before the panel has loaded them.
    static AsyncTask LoadEventIcons(Ref<TaskManager> self);
    // The once-a-second step.
    void Step();
    void LeaveEventWindow();
    void ShowNextEventTimer(TimeSpan remaining);
    void ShowTimers(TimeSpan remaining);
    void ShowToday(int firstSlot);
    void CatchUpEarlierDays(int firstSlot);
    void LoadEventIntoPanel();
    void ShowMissedOffer(int previousId);
    bool RewardAlreadyHeld(const EventData& event) const;
    std::string PanelPath(std::string_view path) const;
    void ShowStartLook(Task& task, Node& ui);
    void ShowClaimableLook(Task& task, Node& ui);
    void ShowWaitLook(Node& ui);
    void ShowRunningLook(const Task& task, Node& ui);
    void PayEventReward(const EventData& reward);
    void ShowEventPopup(int eventId, const EventData& reward);
    void ShowEventIcon(Node& popup, std::size_t kind) const;
    int WholeDayTokens() const;
    int SlotOfToday(int taskNumber);

    const EventData* currentEvent = nullptr;
    Ref<Label> nextEventTimer, newDailyTasksTimer, offerExpiresTimer;
    std::string previousLTEBundle;
    bool runningCoroutine = false;
    SpritePtr rewardSprite;
    std::vector<SpritePtr> taskIcons, eventIcons;
    // The reward kind whose picture the open "Event Complete!" popup waits for.
    std::optional<std::size_t> awaitedEventIcon;
    SpritePtr completeSprite, epicSprite, standardSprite, claimSprite;
    float tick = 1;
    bool initialized = false;
    std::array<Ref<Node>, 3> taskTransforms;
    // The slot last shown on the first card, by its number; -1 before any.
    int task1 = -1;
    // The tokens of the last day-icon refresh.
    int shownTokens = 0;
};

} // namespace heartwick
