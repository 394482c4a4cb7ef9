/*
 * Steps the running event's tasks about once a second and keeps their progress in PlayerPrefs.
 * EventTasks holds three slots for each day, and the current day selects the three that the cards
 * show. GetTasks builds blank slots and LoadState has to fill them before StoreState may write
 * them back. A task goes from EnableTask through UpdateTask to CompleteTask and ClaimTask, with
 * the state stored along the way. EnableTask and PurchaseTask finish their work after a wait, so
 * they hold a slot number and an event id and test both again. The time blocks of started tasks
 * are passed on to FreeTime as a total for the day.
 */
#include "presentation/screens/PurchasePopups.h"
#include "progression/events/EventRules.h"
#include "progression/events/TaskManager.h"

#include "core/data/Universe.h"
#include "core/economy/AdRewards.h"
#include "core/economy/FreeTime.h"
#include "core/format/Countdown.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "core/time/ServerClock.h"
#include "presentation/navigation/PanelScript.h"
#include "romance/gifts/TimePurchase.h"

namespace heartwick
{

namespace
{

constexpr std::string_view EventIdKey = "EventID";
// The developer reset clears the keys of this many slots: fourteen days of three.
constexpr int ResetSlotCount = 42;

// Slot 4 and "Start" give "Task4Start". The key does not name the event, so the slots of
// successive events share the same keys, and EventIdKey tells whose they are.
std::string SlotKey(int slot, std::string_view field)
{
    return fmt::format("Task{}{}", slot, field);
}

// Unlike the slot keys this one names the event, so the count outlives it and can price the missed
// reward.
std::string TokensKey(int eventId)
{
    return fmt::format("Event{}Tokens", eventId);
}

std::int64_t NowTicks()
{
    return Utilities::ServerNow().Ticks;
}

// In seconds, by the server's clock. The task must have a row, as Data is dereferenced untested.
std::int64_t RemainingOf(const Task& task)
{
    return EventRules::RemainingSeconds(task.Data->Duration, EventRules::ElapsedSeconds(NowTicks(), task.DateStart));
}

// Holds only for a task that is an element of this very vector, not for a copy of one.
int SlotOf(const std::vector<Task>& tasks, const Task& task)
{
    return static_cast<int>(&task - tasks.data());
}

// The slots of an event's days, each day its token task, then its small and its medium task; a task that the table
// lacks leaves its slot without a row.
std::vector<Task> SlotsOf(const EventData& event, bool reportMissing)
{
    std::vector<Task> tasks;
    const int days = EventRules::TaskDays(event);
    tasks.reserve(static_cast<std::size_t>(days) * EventRules::TasksPerDay);
    for (int day = 0; day < days; ++day)
    {
        tasks.push_back({event.EpicTask});
        for (int size = 0; size < 2; ++size)
        {
            // The ids lie in pairs, one pair per day: day 1 reads ids 2 and 3, which go to slots 4
            // and 5 behind that day's token task in slot 3.
            const short id = event.TaskIDs[2 * day + size];
            const TaskData* data = Universe::Tasks.Find(id);
            if (!data && reportMissing)
                Log::Error("Event {} names task {}, which does not exist.", event.EventID, id);
            // A null row is still added. Leaving it out would shift the later slots, and with them
            // the days and the saved keys.
            tasks.push_back({data});
        }
    }
    return tasks;
}

// Fills in the progress and leaves Data alone, so the slots must already be built, in the same
// order as when they were saved.
void ReadSavedSlots(std::vector<Task>& tasks)
{
    for (int slot = 0; slot < std::ssize(tasks); ++slot)
    {
        Task& task = tasks[slot];
        task.DateStart = PlayerPrefs::GetLong(SlotKey(slot, "Start"), task.DateStart);
        task.Complete = PlayerPrefs::GetInt(SlotKey(slot, "Complete")) == 1;
        task.Claimed = PlayerPrefs::GetInt(SlotKey(slot, "Claimed")) == 1;
    }
}

// The time blocks that a day's started tasks hold until they complete.
int HeldOnDay(const std::vector<Task>& tasks, int day)
{
    // Day 1 covers slots 3 to 5. A day of -1, outside the event, gives 0 by the loop's condition,
    // and slots past the end are left out.
    int held = 0;
    for (int card = 0; card < EventRules::TasksPerDay && day >= 0; ++card)
        if (const int slot = card + EventRules::TasksPerDay * day; slot < std::ssize(tasks))
            if (const Task& task = tasks[slot]; task.Data && task.Started() && !task.Complete)
                held += task.Data->TimeBlockRequirement;
    return held;
}

} // namespace

void TaskManager::Update()
{
    Step();
}

void TaskManager::Step()
{
    // Until the game's data is ready there is nothing to step. Once initialized is set, a manager
    // without an event goes on to LeaveEventWindow below, which returns at once if no slots are
    // left.
    if (!currentEvent && !initialized)
    {
        initialized = GameState::UniverseReady.Value();
        return;
    }
    if (!claimSprite)
        return;
    Utilities::CheckCachedServerTime();
    // While the server's time is being asked for, the tasks stand still, so that none is completed
    // on an outdated time.
    if (Utilities::TimeRequested())
        return;
    tick += Clock::DeltaTime();
    if (tick <= 1)
        return;
    // Takes off one second instead of setting zero, so the fraction carries over: 1.02 leaves 0.02
    // and the timers do not drift.
    tick -= 1;

    const DateTime now = Utilities::ServerNow();
    if (!currentEvent || !currentEvent->IsRunningAt(now))
        return LeaveEventWindow();

    const TimeSpan remaining = currentEvent->EndTimeUTC - now;
    ShowTimers(remaining);
    // Slots built here read what is saved of them, so that no later save writes them over as new.
    if (EventTasks.empty())
    {
        GetTasks();
        LoadState();
    }
    const int firstSlot = EventRules::TasksPerDay * EventRules::DayOfEvent(currentEvent->EventDuration(), remaining);
    // task1 is the first slot of the day on show. It differs when a new day begins, and also after
    // GetTasks, which sets it to -1 and so forces a redraw.
    if (firstSlot != task1)
        ShowToday(firstSlot);
    for (int card = 0; card < EventRules::TasksPerDay; ++card)
        if (Task* task = TodaysTask(card))
            if (const Ref<Node> ui = GetTaskTransform(card))
                UpdateTask(*task, *ui);
}

// Once, when the window is left: what the event held goes back once it is over, and the next event, if any, is looked
// for.
void TaskManager::LeaveEventWindow()
{
    // Step comes here on each tick without an event, so this is what limits the work below to one
    // time.
    if (!currentEvent && EventTasks.empty())
        return;
    // An open confirmation belongs to the event that is ending, and its price would no longer
    // apply.
    if (GameState::currentState)
        PurchasePopups::CloseConfirmation();
    // Must come before the clearing below, since StoreState writes no tasks once the event or its
    // slots are gone.
    StoreState();
    currentEvent = nullptr;
    EventTasks.clear();
    task1 = -1;
    // With the slots cleared, the held blocks can be worked out from the save alone. If
    // LoadEventInternal then finds an event, its own tasks replace this total.
    HoldSavedTaskBlocks();
    LoadEventInternal();
    // With no event after it, the panel has nothing left to show.
    if (!currentEvent && GetNode().ActiveSelf() && GameState::currentState)
        if (const Ref<PanelScript> panels = GameState::currentState->Get<PanelScript>())
            panels->ClickGirl();
}

// Tasks of past days are no longer stepped. One that ran its time within its day while nobody looked is complete, as
// it would have been for a player who watched; so a long absence ends as playing through it would have.
void TaskManager::CatchUpEarlierDays(int firstSlot)
{
    bool changed = false;
    for (int slot = 0; slot < std::min<int>(firstSlot, std::ssize(EventTasks)); ++slot)
    {
        Task& task = EventTasks[slot];
        // Slot 4 lies on day 1, which ends two days after the event's start. The task is marked
        // complete but not claimed.
        const DateTime dayEnd = currentEvent->StartTimeUTC.AddDays(slot / EventRules::TasksPerDay + 1);
        if (task.Data && task.Running() &&
            EventRules::FinishedWithinItsDay(task.DateStart, task.Data->Duration, dayEnd))
            changed = task.Complete = true;
    }
    if (changed)
        StoreState();
}

// Switches the cards to the day that begins at firstSlot. Earlier days are caught up first, since
// only today's tasks are stepped from here on.
void TaskManager::ShowToday(int firstSlot)
{
    CatchUpEarlierDays(firstSlot);
    // Recorded so that Step sees no difference, and does not redraw, until the next day.
    task1 = firstSlot;
    for (int card = 0; card < EventRules::TasksPerDay; ++card)
        if (const Ref<Node> ui = GetTaskTransform(card))
        {
            Task* task = TodaysTask(card);
            // The last part of a window that is not whole days has no tasks.
            ui->SetActive(task != nullptr);
            SetTask(task, *ui);
        }
    UpdateDayIcons();
}

// Null when today is outside the event or has no slot for the card. The pointer is good only until
// EventTasks is rebuilt, so handlers that wait keep the slot number instead.
Task* TaskManager::TodaysTask(int taskNumber)
{
    const int slot = SlotOfToday(taskNumber);
    return slot >= 0 && slot < std::ssize(EventTasks) ? &EventTasks[slot] : nullptr;
}

int TaskManager::SlotOfToday(int taskNumber)
{
    const int day = CurrentDay();
    // Card 1 on day 2 is slot 7.
    return day < 0 ? -1 : taskNumber + EventRules::TasksPerDay * day;
}

// Advances one running card: bar, countdown, finish price and, at zero, completion. For a task
// that is not running it just hides the ad button.
void TaskManager::UpdateTask(Task& task, Node& ui)
{
    if (!task.Data || task.Claimed || task.Complete || !task.Started())
    {
        UpdateAdButton(ui, false, 0);
        return;
    }
    const std::int64_t now = NowTicks();
    if (now < task.DateStart)
    {
        Log::Warning("Moved backwards through time...");
        // If the clock now reads earlier than the start, the start is moved to now. The elapsed
        // time then cannot be negative, and the countdown runs its full length from here.
        task.DateStart = now;
    }
    const std::int64_t remaining = RemainingOf(task);
    const double duration = static_cast<double>(task.Data->Duration.count());
    const double elapsed = static_cast<double>(EventRules::ElapsedSeconds(now, task.DateStart));
    ui.At<Image>("ProgressBar/Fill").SetFillAmount(static_cast<float>(elapsed / duration));
    ui.At<Label>("ProgressBar/Text").SetText(Utilities::CreateCountdownDay(SaturateCast<int>(remaining)));
    ui.At<Label>("Purchase/Cost")
        .SetText(
            std::to_string(EventRules::InstaFinishPrice(task.Data->RewardType, task.Data->RewardAmount, remaining)));
    if (remaining <= 0)
        CompleteTask(task, ui);
    // After CompleteTask remaining is at most 0, so this call hides the ad button as well.
    UpdateAdButton(ui, remaining > 0, remaining);
}

void TaskManager::EnableTask(int i, Node& ui)
{
    if (Task* task = TodaysTask(i))
        EnableTask(*task, ui);
}

// Starting waits for a checked server time, as the start time is what the whole countdown rests
// on. Nothing is changed before that time has come, and by then the event, slot or card may be
// gone.
void TaskManager::EnableTask(Task& task, Node& ui)
{
    const int slot = SlotOf(EventTasks, task);
    const short eventId = currentEvent ? currentEvent->EventID : -1;
    const auto onTime = [this, slot, eventId, card = Ref<Node>(ui)](bool) {
        if (!currentEvent || currentEvent->EventID != eventId || slot >= std::ssize(EventTasks) || !card)
            return;
        Task& started = EventTasks[slot];
        // Two clicks may both be waiting for the time. The first to run starts the task, and the
        // second must not set its start anew.
        if (!started.Data || started.Started())
            return;
        // The player is offered just the shortfall: a task of 4 blocks with 3 free asks for 1. The
        // task is not started by this and needs another click.
        if (FreeTime::Free() < started.Data->TimeBlockRequirement)
            return TimePurchase::Offer(started.Data->TimeBlockRequirement - FreeTime::Free());

        started.DateStart = NowTicks();
        ShowWaitLook(*card);
        StoreState();
        UpdateTimeBlockRequirement();
        // The token task goes on at once. The others keep the wait look until the save callback
        // runs, so the card does not show progress that is not yet saved.
        if (started.Data->TaskID == TaskData::TokenTaskId)
            EnableTaskUI(started, *card);
        else
            PlayerPrefs::SaveCallbacks.emplace_back([self = Ref<TaskManager>(this), slot, eventId, card] {
                if (self && card && self->currentEvent && self->currentEvent->EventID == eventId &&
                    slot < std::ssize(self->EventTasks))
                    self->EnableTaskUI(self->EventTasks[slot], *card);
            });
        // Queued after the callback has been added, so that this save finds it in the list.
        GameState::QueueQuickSave();
    };
    Utilities::CheckCachedServerTime({this, onTime});
}

void TaskManager::EnableTaskUI(Task& task, Node& ui)
{
    // Step may have completed the task while the save was pending. Going on would put the running
    // look over its claim button.
    if (!task.Data || task.Complete)
        return;
    if (task.Data->Duration.count() <= EventRules::InstantTaskSeconds)
        return CompleteTask(task, ui);
    ShowRunningLook(task, ui);
    UpdateTask(task, ui);
}

// Shared by the countdown, the purchase, instant tasks and the redraw of a finished task. The flag
// is set first, because both the stored state and the count of held blocks depend on it: a
// complete task holds none.
void TaskManager::CompleteTask(Task& task, Node& ui)
{
    task.Complete = true;
    ShowClaimableLook(task, ui);
    StoreState();
    UpdateTimeBlockRequirement();
    GameState::QueueSave();
}

// Marks and stores the claim but does not give the reward, which the claim button's handler does
// next. The card waits for the save before it shows as completed.
void TaskManager::ClaimTask(Task& task, Node& ui)
{
    task.Claimed = true;
    StoreState();
    ShowWaitLook(ui);
    const int slot = SlotOf(EventTasks, task);
    const short eventId = currentEvent ? currentEvent->EventID : -1;
    PlayerPrefs::SaveCallbacks.emplace_back([self = Ref<TaskManager>(this), slot, eventId, card = Ref<Node>(ui)] {
        if (self && card && self->currentEvent && self->currentEvent->EventID == eventId &&
            slot < std::ssize(self->EventTasks))
            self->ClaimTaskUI(self->EventTasks[slot], *card);
    });
}

void TaskManager::PurchaseTask(int i, Node& ui)
{
    Task* task = TodaysTask(i);
    if (!task || !task->Data || !task->Running())
        return;
    // The price is that of the time left at the click. It stays the same while the popup is open,
    // though the countdown goes on.
    const int price =
        EventRules::InstaFinishPrice(task->Data->RewardType, task->Data->RewardAmount, RemainingOf(*task));
    const int slot = SlotOf(EventTasks, *task);
    const short eventId = currentEvent->EventID;
    // The task may end by itself while the popup is open. Completing it again would bring the
    // claim look back, even on a card whose reward was taken.
    const auto onPaid = [this, slot, eventId, card = Ref<Node>(ui)] {
        if (currentEvent && currentEvent->EventID == eventId && slot < std::ssize(EventTasks) && card &&
            !EventTasks[slot].Complete)
            CompleteTask(EventTasks[slot], *card);
    };
    PurchasePopups::Confirm(price, {this, onPaid},
                            {.ItemType = "purchase_task", .ItemId = fmt::format("task_{}", task->Data->TaskID)});
}

void TaskManager::AdSkipTask(int taskNumber, int minutes)
{
    Task* task = TodaysTask(taskNumber);
    const Ref<Node> ui = GetTaskTransform(taskNumber);
    if (!task || !ui)
        return;
    if (!task->Started())
        return UpdateAdButton(*ui, false, 0);
    // Skipping moves the start back rather than the end forward: with 30 minutes, a task begun 10
    // minutes ago counts as begun 40 minutes ago. The UpdateTask call below completes it if that
    // covers its duration.
    task->DateStart -= TimeSpan::FromMinutes(minutes).Ticks;
    StoreState();
    GameState::QueueQuickSave();
    const int slot = SlotOf(EventTasks, *task);
    Utilities::CheckCachedServerTime({this, [this, slot, taskNumber](bool) {
                                          const Ref<Node> card = GetTaskTransform(taskNumber);
                                          if (slot < std::ssize(EventTasks) && card)
                                              UpdateTask(EventTasks[slot], *card);
                                      }});
}

namespace
{

// Matches WatchSkipAd: the first type belongs to card 1 and the other to card 2.
void PayTaskSkip(AdReward& reward)
{
    if (const Ref<TaskManager> tasks = TaskManager::Current())
        tasks->AdSkipTask(reward.Type == AdType::SkipLTE1 ? 1 : 2, reward.TaskSkipMinutes);
}

// These two exist for their initialisers, which register the payout when the program starts. Their
// values are not read.
[[maybe_unused]] const bool paysFirstTaskSkips = AdRewards::Register(AdType::SkipLTE1, &PayTaskSkip);
[[maybe_unused]] const bool paysSecondTaskSkips = AdRewards::Register(AdType::SkipLTE2, &PayTaskSkip);

} // namespace

// The total is worked out anew from the slots each time instead of being added to, so repeated
// calls cannot count a task twice. With no slots it becomes 0.
void TaskManager::UpdateTimeBlockRequirement()
{
    FreeTime::SetEventTime(HeldOnDay(EventTasks, CurrentDay()));
}

// Does from the save what UpdateTimeBlockRequirement does from EventTasks, for the times when no
// event's slots are loaded. Copies are read, and EventTasks is left alone.
void TaskManager::HoldSavedTaskBlocks()
{
    const EventData* saved =
        Universe::Events.Find(SaturateCast<short>(static_cast<double>(PlayerPrefs::GetInt(EventIdKey, -1))));
    // No saved event, or one that the table does not have, holds no blocks.
    if (!saved)
        return FreeTime::SetEventTime(0);
    std::vector<Task> slots = SlotsOf(*saved, false);
    ReadSavedSlots(slots);
    int lastDayPlayed = -1;
    // The last match wins, so a latest started slot of 7 gives day 2. With nothing started it
    // stays -1 and the event's own day decides.
    for (int slot = 0; slot < std::ssize(slots); ++slot)
        if (slots[slot].Started())
            lastDayPlayed = slot / EventRules::TasksPerDay;
    // Tasks start on their own day only, so no day before the last one played on is the event's today: a clock
    // before it has gone back, and the blocks stay with that day's tasks until it is past.
    const int day = std::max(saved->DayAt(Utilities::ServerNow()), lastDayPlayed);
    FreeTime::SetEventTime(HeldOnDay(slots, day));
}

void TaskManager::RefundTokens()
{
    Log::Info("Found event token refund of {}", EventTokenRefund);
    if (!currentEvent || EventTasks.empty())
    {
        if (EventTokenRefund == 0)
            return;
        LoadEventInternal();
        if (!currentEvent || EventTasks.empty())
            return;
    }
    if (EventTokenRefund == 0)
        return;
    // Walks the token slots 0, 3, 6 in order and fills the earliest unclaimed ones. With a refund
    // of 2 and day 0 already claimed, slots 3 and 6 are marked. What finds no free slot remains in
    // EventTokenRefund.
    for (std::size_t slot = 0; slot < EventTasks.size() && EventTokenRefund > 0; slot += EventRules::TasksPerDay)
        if (Task& token = EventTasks[slot]; !token.Claimed)
        {
            token.Claimed = token.Complete = true;
            --EventTokenRefund;
        }
    StoreState();
    // task1 is -1 right after GetTasks, and 0 stands in for it so that no negative slot is
    // recorded as shown.
    ShowToday(task1 < 0 ? 0 : task1);
}

// Makes blank slots for the current event, or none without one. LoadState must follow before
// anything stores, and task1 is reset so that the cards are drawn anew.
void TaskManager::GetTasks()
{
    EventTasks.clear();
    task1 = -1;
    if (currentEvent)
        EventTasks = SlotsOf(*currentEvent, true);
}

void TaskManager::LoadState()
{
    LoadCompletedEvents();
    // Drops completed bits of events beyond the latest known id, before anything asks whether an
    // event is completed.
    ClearEventBitsAbove(CompletedEvents, Utilities::GetLatestLTEID());
    if (!currentEvent)
        return;
    // The saved slots count only if they were written for this event. Otherwise they are another
    // event's progress, and the keys are deleted below so that the new tasks do not start out
    // complete.
    if (PlayerPrefs::GetInt(EventIdKey) == currentEvent->EventID)
    {
        ReadSavedSlots(EventTasks);
        UpdateTimeBlockRequirement();
        return;
    }
    for (int slot = 0; slot < std::ssize(EventTasks); ++slot)
    {
        PlayerPrefs::DeleteKey(SlotKey(slot, "Start"), true);
        PlayerPrefs::DeleteKey(SlotKey(slot, "Complete"));
        PlayerPrefs::DeleteKey(SlotKey(slot, "Claimed"));
    }
    // Written after the old keys are deleted, since from here on the saved slots are taken as this
    // event's.
    PlayerPrefs::SetInt(EventIdKey, currentEvent->EventID);
    PlayerPrefs::Save();
}

// Writes completed events and all slots of the current event, then queues a save. It overwrites
// what is stored, so EventTasks must have been through LoadState.
void TaskManager::StoreState()
{
    StoreCompletedEvent();
    // Without an event's slots there is nothing of the tasks to write, and what is saved stays as it is.
    if (!currentEvent || EventTasks.empty())
        return;
    const int id = currentEvent->EventID;
    PlayerPrefs::SetInt(EventIdKey, id);
    for (int slot = 0; slot < std::ssize(EventTasks); ++slot)
    {
        const Task& task = EventTasks[slot];
        PlayerPrefs::SetLong(SlotKey(slot, "Start"), task.DateStart);
        PlayerPrefs::SetInt(SlotKey(slot, "Complete"), task.Complete ? 1 : 0);
        PlayerPrefs::SetInt(SlotKey(slot, "Claimed"), task.Claimed ? 1 : 0);
    }
    PlayerPrefs::SetInt(TokensKey(id), GetClaimedEventTokens());
    // With event 12 running, the counts of events 0 to 10 go, while 11 stays to price the missed
    // reward and 12 is the current one.
    for (int old = 0; old <= id - 2; ++old)
        PlayerPrefs::DeleteKey(TokensKey(old));
    GameState::QueueSave();
}

// The saved task state is written only while an event's slots are loaded (StoreState), so a save without an event
// leaves it as it was, and there is nothing to keep aside here.
void TaskManager::Prestige() {}

// Gives -1 without an event, outside its days, or where the slot has no row. It works out the day
// from the server's time and does not rely on what the cards show.
int TaskManager::GetTaskId(int taskNumber) const
{
    if (EventTasks.empty() || !currentEvent)
        return -1;
    const int slot = taskNumber + EventRules::TasksPerDay * currentEvent->DayAt(Utilities::ServerNow());
    if (slot < 0 || slot >= std::ssize(EventTasks) || !EventTasks[slot].Data)
        return -1;
    return EventTasks[slot].Data->TaskID;
}

// Counts by reward type over all slots, whereas WholeDayTokens looks just at the first slot of
// each whole day.
int TaskManager::GetClaimedEventTokens() const
{
    return static_cast<int>(std::ranges::count_if(EventTasks, [](const Task& task) {
        return task.Claimed && task.Data && task.Data->RewardType == TaskRewardType::EventToken;
    }));
}

bool TaskManager::IsDailyTaskCompleted() const
{
    if (EventTasks.empty() || !currentEvent)
        return false;
    const int day = currentEvent->DayAt(Utilities::ServerNow());
    const int slot = EventRules::TasksPerDay * day;
    // The day's token task alone decides, and complete is enough; it need not be claimed yet.
    return day >= 0 && slot < std::ssize(EventTasks) && EventTasks[slot].Complete;
}

void TaskManager::DebugResetAll()
{
    const Ref<Node> debug = GameState::currentState ? GameState::currentState->Find("Popups/Debug") : nullptr;
    // Nothing is reset unless the debug popup is on screen.
    if (!debug || !debug->ActiveInHierarchy())
        return;
    for (Task& task : EventTasks)
        task = {task.Data};
    CompletedEvents.clear();
    PlayerPrefs::DeleteKey("CompletedEvents");
    // Uses a fixed count instead of the size of EventTasks, so that slots are cleared even with no
    // event loaded.
    for (int slot = 0; slot < ResetSlotCount; ++slot)
    {
        PlayerPrefs::DeleteKey(SlotKey(slot, "Start"), true);
        PlayerPrefs::DeleteKey(SlotKey(slot, "Complete"));
        PlayerPrefs::DeleteKey(SlotKey(slot, "Claimed"));
    }
    if (const Ref<Node> owned = Find(PanelPath("Rewards/Image/Already Owned")))
        owned->SetActive(false);
    if (currentEvent)
    {
        PlayerPrefs::DeleteKey(TokensKey(currentEvent->EventID));
        PlayerPrefs::DeleteKey(TokensKey(currentEvent->EventID - 1));
    }
    // EventIdKey is left in place, so the reload reads the emptied slots as this event's and
    // redraws the panel from them.
    LoadEventInternal();
}

} // namespace heartwick
