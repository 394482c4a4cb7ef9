/*
 * Timed events are read from table rows, chosen by the clock, drawn in their panel and remembered
 * in saved keys, and these tests follow that path. Rows become events and tasks in the static
 * tables of Universe, the manager picks the event whose window holds the virtual time, and loading
 * it gives each day three task slots. One fixture runs the manager on a bare node; the other adds
 * the nodes and tasks that loading needs. Order matters: set the clock, check for the current
 * event, load it, and refresh the icons or blocks after changing a slot.
 */
#include "progression/events/TaskManager.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/save/PlayerPrefs.h"
#include "engine/ui/Layout.h"
#include "progression/Fixtures.h"
#include "romance/album/Album.h"
#include "support/Headless.h"
#include "support/ShippedRules.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The window's two ends are written as year`month`day`hour`minute.
Row EventRow(int id, std::string_view window, std::string_view package = "p",
             std::string_view reward = "ExclusivePinup", int boy = 0)
{
    // The window fills ten fields of the row by itself, so it has to be written in full. The 5 is
    // the number of tokens that the panel asks for.
    return RowOf(fmt::format("Fair`{}`{}`5`50`{}`1`prize`Text`{}`Missed`10`pic`{}", id, window, reward, boy, package));
}

// Hands back the table's own object, not the local one by value, because tests compare its address
// with CurrentEvent().
const EventData& AddEvent(const Row& row)
{
    const auto event = std::make_shared<EventData>(row);
    event->Validate();
    return *Universe::Events.Add(event->EventID, event);
}

// Seven whole days, from midnight on 3 July to midnight on 10 July, so day indexes run from 0 to
// 6.
constexpr std::string_view JulyWeek = "2024`7`3`0`0`2024`7`10`0`0";

// The pair goes by the calendar date, not by the place in the window: 3 July gives 8 and 20 both
// as the first day of one event and as the third of another. A half day rounds to the even number,
// so 2.5 days give two pairs while 3.5 days give four.
TEST(EventData, GivesEachDayOfItsWindowTwoTasks)
{
    const std::pair<std::string_view, std::vector<short>> cases[] = {
        {JulyWeek, {8, 20, 14, 20, 8, 20, 18, 21, 14, 20, 8, 20, 16, 20}},
        {"2024`7`31`0`0`2024`8`1`0`0", {14, 20}},
        {"2024`7`1`0`0`2024`7`3`12`0", {8, 20, 16, 20}},
        {"2024`7`1`0`0`2024`7`4`12`0", {8, 20, 16, 20, 8, 20, 14, 20}},
    };
    for (const auto& [window, tasks] : cases)
    {
        EventData event(EventRow(1, window));
        EXPECT_TRUE(event.Validate());
        EXPECT_EQ(event.TaskIDs, tasks) << window;
    }
}

// Two stages refuse a row. The constructors throw on a row they can't read, and Validate returns
// false and logs when the row reads well but its window ends before it starts.
TEST(EventData, BadRowsAreRejected)
{
    // Too few fields, a day that February lacks, and a reward name in the wrong case. The braces
    // in EventData{row} are needed, since EventData(row) as a statement would declare a new
    // variable called row.
    for (const Row& row :
         {RowOf("Fair`1"), EventRow(1, "2024`2`30`0`0`2024`7`1`0`0"), EventRow(1, JulyWeek, "p", "exclusivepinup")})
        EXPECT_THROW(EventData{row}, TableError);
    // One field short, an unknown reward kind, and a duration of zero.
    for (const char* line : {"Nap`1`2`Cash`3`1`0", "Nap`1`2`Gold`3`1`0`0", "Nap`1`2`Cash`3`0`0`0"})
        EXPECT_THROW(TaskData{RowOf(line)}, TableError) << line;
    // The last three fields are hours, minutes and seconds: 3600 + 120 + 3 = 3723. An id of 0 is
    // valid.
    EXPECT_EQ(TaskData(RowOf("Nap`0`2`Job`3`1`2`3")).Duration.count(), 3723);

    ErrorLog log;
    EXPECT_FALSE(EventData(EventRow(9, "2024`7`3`0`0`2024`7`2`0`0")).Validate());
    EXPECT_TRUE(log.Has("Task 9 start/end time were invalid."));
}

// Unlike the reward field of an event row, which must match exactly, an outfit kind is found in
// lower case too. An unknown kind gives no value instead of an error.
TEST(EventData, OutfitKindsMatchTheirRewardWhateverTheCase)
{
    EXPECT_EQ(RewardTypeOfOutfit("rpg"), EventRewardType::RPGOutfit);
    EXPECT_EQ(RewardTypeOfOutfit("butler"), EventRewardType::ButlerOutfit);
    EXPECT_EQ(RewardTypeOfOutfit("drag"), std::nullopt);
}

struct TaskManagerTest : testing::Test
{
    // The engine is declared first because the manager's initializer builds its node through it.
    Headless engine;
    TaskManager& manager = engine.Build("<Node name='Tasks'/>").Add<TaskManager>();
};

// The windows overlap from 4 to 10 July, and the event added first wins there. Both ends are
// exclusive: at the exact start nothing is current, and at the exact end the next event takes
// over.
TEST_F(TaskManagerTest, TheFirstEventWhoseWindowHoldsNowIsCurrent)
{
    const EventData& week = AddEvent(EventRow(0, JulyWeek));
    const EventData& longer = AddEvent(EventRow(1, "2024`7`4`0`0`2024`7`11`0`0"));
    // Counts changes of event, not checks: four of the five checks find an event, but the listener
    // runs once for each of the two.
    int loads = 0;
    manager.OnCurrentEventLoaded.AddListener(Static, [&] { ++loads; });
    const auto currentAt = [&](DateTime now, bool validTime = true) {
        Clock::UseVirtual(now);
        manager.CheckEventCallback(validTime, true);
        return manager.CurrentEvent();
    };

    EXPECT_EQ(currentAt(week.StartTimeUTC), nullptr);
    EXPECT_EQ(currentAt(week.StartTimeUTC.AddSeconds(1)), &week);
    EXPECT_EQ(manager.CurrentDay(), 0);
    EXPECT_EQ(currentAt(week.EndTimeUTC.AddSeconds(-1)), &week);
    EXPECT_EQ(manager.CurrentDay(), 6);
    // At this same moment a check with a valid time moves on to the longer event. With false the
    // current event stays as it was.
    EXPECT_EQ(currentAt(week.EndTimeUTC, false), &week);
    EXPECT_EQ(currentAt(week.EndTimeUTC), &longer);
    EXPECT_EQ(loads, 2);
}

// Event n is bit n % 8 of byte n / 8, lowest bit first. Events 1 and 9 therefore give the bytes 02
// 02, which Base64 writes as "AgI=".
TEST_F(TaskManagerTest, TheCompletedSetIsSavedAsBase64AndMergedWithTheBackEnds)
{
    TaskManager::SetCompletedEventBit(1);
    TaskManager::SetCompletedEventBit(9);
    TaskManager::StoreCompletedEvent();
    EXPECT_EQ(PlayerPrefs::GetString("CompletedEvents"), "AgI=");
    // The set has two bytes so far, so 137 lies past its end and -1 before its start. Both read as
    // not completed.
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(137));
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(-1));

    // Events 137 and 138, of which the second has not started.
    VantrelIntegration::CompletedEventsVantrel = ToBase64(std::string(17, '\0') + '\x06');
    // The byte 06 after 17 zero bytes sets bits 1 and 2 of byte 17, which are 17 * 8 + 1 = 137 and
    // 138. Loading again right after the merge shows that the result was saved as well as held in
    // memory.
    manager.CompareAgainstVantrel();
    TaskManager::LoadCompletedEvents();
    EXPECT_EQ(TaskManager::CompletedEvents.size(), 18);
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(9));
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(137));
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(138));

    // The merge starts from the saved text, not from the set in memory. Text that can't be decoded
    // counts as an empty set, so event 9 is lost while 137 returns from the back end.
    PlayerPrefs::SetString("CompletedEvents", "not base64!");
    manager.CompareAgainstVantrel();
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(9));
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(137));
}

// Each pair maps an event to the pinup event that comes with it. Event 3 is completed and brings
// 30; event 4 is not, so 40 stays unset. The set is loaded again before the checks, so the awards
// must have been saved.
TEST_F(TaskManagerTest, ACharactersPinupComesWithHim)
{
    Universe::AutoAwardedLTEPinups = {{3, 30}, {4, 40}};
    Universe::AutoAwardedDLCPinups[ServerItem{}] = 50;
    TaskManager::SetCompletedEventBit(3);
    TaskManager::AutoAwardPinups();
    TaskManager::LoadCompletedEvents();
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(30));
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(40));
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(50));
}

// Events 0 and 2 have the same package and reward, which makes them one prize. The earliest of
// them stands for both, and an id that the table lacks stands for itself.
TEST_F(TaskManagerTest, RerunsShareTheirRewardAndOnePlaceInTheAlbum)
{
    AddEvent(EventRow(0, JulyWeek, "fair"));
    AddEvent(EventRow(1, JulyWeek, "suit", "ButlerOutfit"));
    AddEvent(EventRow(2, JulyWeek, "fair"));
    AddEvent(EventRow(3, "2024`8`1`0`0`2024`8`8`0`0", "late", "ExclusivePinup", 13));
    TaskManager::SetCompletedEventBit(0);
    TaskManager::SetCompletedEventBit(3);

    EXPECT_EQ(TaskManager::GetEarliestEquivalentEvent(2), 0);
    EXPECT_EQ(TaskManager::GetEarliestEquivalentEvent(77), 77);
    EXPECT_TRUE(TaskManager::CompletedEquivalentEvent(2));
    EXPECT_FALSE(TaskManager::CompletedEquivalentEvent(0)) << "only another event counts";
    EXPECT_FALSE(TaskManager::CompletedEquivalentEvent(77));

    // Event 2 is folded into event 0, and event 1 gives an outfit, so two places remain. The
    // second argument of IsPinupUnlocked is an index into this list: 1 means event 3, while -1 and
    // 2 fall outside and are locked.
    EXPECT_EQ(Album::PinupEvents(), (std::vector<short>{0, 3}));
    Clock::UseVirtual(DateTime::FromDate(2024, 7, 31));
    EXPECT_TRUE(Album::IsPinupUnlocked(0, 0));
    EXPECT_FALSE(Album::IsPinupUnlocked(0, 1)) << "it is not released yet";
    // The exact start already counts as released here, though the same moment is still outside the
    // window when the current event is chosen.
    Clock::UseVirtual(DateTime::FromDate(2024, 8, 1));
    EXPECT_TRUE(Album::IsPinupUnlocked(0, 1));
    EXPECT_FALSE(Album::IsPinupUnlocked(0, -1));
    EXPECT_FALSE(Album::IsPinupUnlocked(0, 2));
}

// The panel's parts that loading an event fills in.
constexpr const char* Panel = R"(<Node name="Task System">
  <Node name="Task Day" active="false"><Image/><Node name="Day"><Label/></Node>
    <Node name="Complete"/><Node name="Missed"/></Node>
  <Node name="Title"><Node name="Text"><Label/></Node></Node>
  <Node name="Dialog">
    <Node name="Rewards">
      <Node name="Image"><Image/><Node name="Already Owned"/></Node>
      <Node name="Next Event Timer"><Label/></Node>
      <Node name="Days"><GridGroup/></Node>
      <Node name="Progress Text"><Label/></Node>
      <Node name="Purchase Now"><Image/><Button/><Node name="Cost"><Label/></Node></Node>
    </Node>
    <Node name="Miss Reward">
      <Node name="Icon"><Image/></Node><Node name="Text"><Label/></Node><Node name="Offer Ends"><Label/></Node>
      <Node name="Purchase Last Event"><Image/><Button/><Node name="Cost"><Label/></Node></Node>
      <Node name="Upcoming Events"/>
    </Node>
    <Node name="Tasks"><Node name="Layout">
      <Node name="Information"><Node name="New Tasks Timer"><Label/></Node></Node>
      <Node name="Task 1" prefab="progression/task_card"/><Node name="Task 2" prefab="progression/task_card"/>
      <Node name="Task 3" prefab="progression/task_card"/>
    </Node></Node>
  </Node>
</Node>)";

// The table is keyed by a short, hence the cast of the id read from the row.
void AddTask(std::string_view line)
{
    const auto task = std::make_shared<TaskData>(RowOf(line));
    Universe::Tasks.Add(static_cast<short>(task->TaskID), task);
}

// The token task and the tasks of the first days of July, whatever the month.
void AddTasks()
{
    // The third field is the number of time blocks a running task holds, 3 for the token task.
    // Task 0 takes the first slot of every day, and the other ids are pairs handed out by date,
    // such as 8 and 20 on 3 July.
    for (const char* line : {"Tend`0`3`EventToken`1`6`0`0", "Bunting`8`1`Hobby`30`0`30`0", "Kite`16`1`Job`60`0`45`0",
                             "Sweep`14`1`Cash`3`0`20`0", "Glass`20`2`Diamond`1`2`0`0"})
        AddTask(line);
}

// Members are built in the order written: the engine, the panel's nodes, then the manager on them.
// The constructor body then supplies what loading an event relies on, the day icon's template and
// the task rows.
struct TaskPanelTest : testing::Test
{
    Headless engine;
    Node& panel = engine.Build(Panel);
    TaskManager& manager = panel.Add<TaskManager>();

    TaskPanelTest()
    {
        manager.TaskDay = panel.Find("Task Day");
        AddTasks();
    }

    // Makes the event that holds `now` current, and loads it into the panel.
    void OpenAt(DateTime now)
    {
        // The check reads the clock and LoadEventInternal works on the event that the check chose,
        // so these three calls can't change places.
        Clock::UseVirtual(now);
        manager.CheckEventCallback(true, false);
        manager.LoadEventInternal();
    }
    bool Shown(std::string_view path) const { return panel.At(path).ActiveSelf(); }
};

// Saved slots belong to the event in EventID. Without a loaded event, storing must leave them
// alone, or a session offline would wipe the progress of event 3.
TEST_F(TaskPanelTest, TheTaskKeysAreWrittenOnlyWhileAnEventsSlotsAreLoaded)
{
    PlayerPrefs::SetInt("EventID", 3);
    PlayerPrefs::SetLong("Task4Start", 42);
    PlayerPrefs::SetInt("Task4Claimed", 1);
    PlayerPrefs::SetInt("Event3Tokens", 2);
    PlayerPrefs::SetInt("Event2Tokens", 1);
    // Offline there is no event, and a prestige or a purchase stores the state all the same.
    manager.Prestige();
    manager.StoreState();
    EXPECT_EQ(PlayerPrefs::GetInt("EventID"), 3);
    EXPECT_EQ(PlayerPrefs::GetLong("Task4Start"), 42);
    EXPECT_EQ(PlayerPrefs::GetInt("Task4Claimed"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Event3Tokens"), 2);

    // A new event starts its slots afresh, and writes them from then on.
    const EventData& week = AddEvent(EventRow(4, JulyWeek));
    // The saved EventID is 3 and the current event is 4, so the claimed flag and start time left
    // in slot 4 are dropped.
    OpenAt(week.StartTimeUTC.AddHours(1));
    EXPECT_EQ(PlayerPrefs::GetInt("EventID"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Task4Claimed"), 0);
    EXPECT_EQ(PlayerPrefs::GetLong("Task4Start"), 0);
    // Slot 0 is the token task of day 0, so claiming it makes one token for event 4. Event 3 is
    // the previous id and keeps its count.
    manager.EventTasks[0].Claimed = manager.EventTasks[0].Complete = true;
    manager.StoreState();
    EXPECT_EQ(PlayerPrefs::GetInt("Task0Claimed"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Event4Tokens"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Event2Tokens")) << "only the current and the previous event keep tokens";
    EXPECT_EQ(PlayerPrefs::GetInt("Event3Tokens"), 2);
}

// Three and a half days in, today is index 3. Slot 3 * day holds a day's token task, so slots 0, 6
// and 9 are claimed and slot 3, on a day gone by, is not.
TEST_F(TaskPanelTest, TheDayIconsCountTheTokensOfEachDay)
{
    const EventData& week = AddEvent(EventRow(4, JulyWeek));
    OpenAt(week.StartTimeUTC.AddDays(3.5));
    ASSERT_EQ(manager.EventTasks.size(), 21U);
    for (const int day : {0, 2, 3})
        manager.EventTasks[3 * day].Claimed = true;
    // Loading has already drawn the icons, so they are drawn again after the claims. The result is
    // the number of tokens held.
    EXPECT_EQ(manager.UpdateDayIcons(), 3);

    Node& days = panel.At("Dialog/Rewards/Days");
    ASSERT_EQ(days.ChildCount(), 7);
    const auto icon = [&](int day, std::string_view part) { return days.Child(day).At(part).ActiveSelf(); };
    for (const int day : {0, 2, 3})
        EXPECT_TRUE(icon(day, "Complete")) << day;
    EXPECT_TRUE(icon(1, "Missed"));
    EXPECT_FALSE(icon(1, "Complete"));
    // Days still to come show their number, counted from 1: index 6 reads "7".
    for (const int day : {4, 5, 6})
        EXPECT_TRUE(icon(day, "Day") && !icon(day, "Missed")) << day;
    EXPECT_EQ(days.Child(6).At<Label>("Day").Text(), "7");
    EXPECT_EQ(days.Child(3).At<Image>(".").GetColor(), (Color{174 / 255.0f, 1, 180 / 255.0f, 1}));
    EXPECT_EQ(days.Child(4).At<Image>(".").GetColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(panel.At<Label>("Dialog/Rewards/Progress Text").Text(), "Progress: 3/5");
    EXPECT_EQ(days.Get<GridGroup>()->Cell(), (Vec2{130, 130}));
    EXPECT_EQ(panel.At<Label>("Title/Text").Text(), "Fair\nCollect All 5 Tokens!");
}

// The previous event is the one whose id is one lower, here 5. While the table has no such row,
// the panel shows the upcoming events instead of an offer.
TEST_F(TaskPanelTest, APreviousEventThatTheTableLacksCountsAsNothingMissed)
{
    const EventData& week = AddEvent(EventRow(6, JulyWeek));
    OpenAt(week.StartTimeUTC.AddHours(1));
    EXPECT_TRUE(Shown("Dialog/Miss Reward/Upcoming Events"));
    EXPECT_FALSE(Shown("Dialog/Miss Reward/Purchase Last Event"));

    // With the previous event in the table and not held, its reward is offered, less the tokens saved for it.
    AddEvent(EventRow(5, "2024`6`26`0`0`2024`7`3`0`0"));
    // Two of the five tokens are saved, which leaves three at 10 each, a cost of 30. The current
    // event has not changed, so loading again is enough and no new check is needed.
    PlayerPrefs::SetInt("Event5Tokens", 2);
    manager.LoadEventInternal();
    EXPECT_FALSE(Shown("Dialog/Miss Reward/Upcoming Events"));
    EXPECT_TRUE(Shown("Dialog/Miss Reward/Purchase Last Event"));
    EXPECT_EQ(panel.At<Label>("Dialog/Miss Reward/Purchase Last Event/Cost").Text(), "30");
    EXPECT_EQ(panel.At<Label>("Dialog/Miss Reward/Text").Text(), "You missed the event!");
}

// The event stays current during its last half day although no slots belong to that day. Code that
// looks up today's task must therefore cope with finding none.
TEST_F(TaskPanelTest, ALastPartDayHasNoTasksAndHoldsNoBlocks)
{
    // Two and a half days give two days of tasks.
    const EventData& shortEvent = AddEvent(EventRow(4, "2024`7`1`0`0`2024`7`3`12`0"));
    OpenAt(shortEvent.StartTimeUTC.AddDays(1.25));
    // Two days of three slots. A day and a quarter in, today is index 1, whose slots are 3 to 5;
    // card 1 is slot 4, with task 16 of 2 July.
    ASSERT_EQ(manager.EventTasks.size(), 6U);
    ASSERT_NE(manager.TodaysTask(0), nullptr);
    EXPECT_EQ(manager.GetTaskId(1), 16);
    // A start time sets the task running. Slot 3 is a token task, so it holds 3 blocks once the
    // requirement is worked out again.
    manager.EventTasks[3].DateStart = Clock::UtcNow().Ticks;
    manager.UpdateTimeBlockRequirement();
    EXPECT_EQ(FreeTime::EventTime(), 3);

    // Today is now index 2, whose slots would be 6 to 8, past the six that exist. Lookups give
    // null, -1 or false.
    Clock::UseVirtual(shortEvent.StartTimeUTC.AddDays(2.25));
    for (int card = 0; card < 3; ++card)
        EXPECT_EQ(manager.TodaysTask(card), nullptr) << card;
    EXPECT_EQ(manager.GetTaskId(0), -1);
    EXPECT_FALSE(manager.IsDailyTaskCompleted());
    manager.UpdateTimeBlockRequirement();
    EXPECT_EQ(FreeTime::EventTime(), 0) << "yesterday's task holds nothing";
    EXPECT_TRUE(manager.EventTasks[3].Running()) << "and it never completes";
}

TEST_F(TaskPanelTest, AClaimMarksTheEarliestRerunAndSkipsWhatTheTableLacks)
{
    AddEvent(EventRow(142, JulyWeek, "fair"));
    AddEvent(EventRow(150, JulyWeek, "fair"));
    // Claiming the rerun also sets the bit of the earliest event with the same prize. Event 150 is
    // in byte 18, so the set grows to 19 bytes, and Base64 turns those into 7 groups of 4
    // characters, 28 in all.
    manager.Claim(150, false, false, false);
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(142));
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(150));
    EXPECT_EQ(PlayerPrefs::GetString("CompletedEvents").size(), 28U) << "19 bytes, written";

    manager.Claim(77, true, true, true);
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(77));

    // Inside a parallel event nothing is claimed.
    TaskManager::CompletedEvents = {0};
    // The set was just cut to one zero byte, so bit 142 could be set again only by the claim
    // below. The flag is static and is switched back right after that claim, or it would stay on
    // for whatever runs next.
    ReadShippedRules();
    Universe::PES = true;
    manager.Claim(142, false, false, false);
    Universe::PES = false;
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(142));
}

} // namespace
} // namespace heartwick
