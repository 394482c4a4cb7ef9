#include "progression/events/TaskManager.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/save/PlayerPrefs.h"
#include "progression/Fixtures.h"
#include "romance/album/Album.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

// The window's two ends are written as year`month`day`hour`minute.
Row EventRow(int id, std::string_view window, std::string_view package = "p",
             std::string_view reward = "ExclusivePinup", int boy = 0)
{
    return RowOf(fmt::format("Fair`{}`{}`5`50`{}`1`prize`Text`{}`Missed`10`pic`{}", id, window, reward, boy, package));
}

const EventData& AddEvent(const Row& row)
{
    const auto event = std::make_shared<EventData>(row);
    return *Universe::Events.Add(event->EventID, event);
}

constexpr std::string_view JulyWeek = "2024`7`3`0`0`2024`7`10`0`0";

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

TEST(EventData, BadRowsAreRejected)
{
    for (const Row& row :
         {RowOf("Fair`1"), EventRow(1, "2024`2`30`0`0`2024`7`1`0`0"), EventRow(1, JulyWeek, "p", "exclusivepinup")})
        EXPECT_THROW(EventData{row}, TableError);
    for (const char* line : {"Nap`1`2`Cash`3`1`0", "Nap`1`2`Gold`3`1`0`0", "Nap`1`2`Cash`3`0`0`0"})
        EXPECT_THROW(TaskData{RowOf(line)}, TableError) << line;
    EXPECT_EQ(TaskData(RowOf("Nap`0`2`Job`3`1`2`3")).Duration.count(), 3723);

    ErrorLog log;
    EXPECT_FALSE(EventData(EventRow(9, "2024`7`3`0`0`2024`7`2`0`0")).Validate());
    EXPECT_TRUE(log.Has("Task 9 start/end time were invalid."));
}

TEST(EventData, OutfitKindsMatchTheirRewardWhateverTheCase)
{
    EXPECT_EQ(RewardTypeOfOutfit("rpg"), EventRewardType::RPGOutfit);
    EXPECT_EQ(RewardTypeOfOutfit("butler"), EventRewardType::ButlerOutfit);
    EXPECT_EQ(RewardTypeOfOutfit("drag"), std::nullopt);
}

struct TaskManagerTest : testing::Test
{
    Headless engine;
    TaskManager& manager = engine.Build("<Node name='Tasks'/>").Add<TaskManager>();
};

TEST_F(TaskManagerTest, TheFirstEventWhoseWindowHoldsNowIsCurrent)
{
    const EventData& week = AddEvent(EventRow(0, JulyWeek));
    const EventData& longer = AddEvent(EventRow(1, "2024`7`4`0`0`2024`7`11`0`0"));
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
    EXPECT_EQ(currentAt(week.EndTimeUTC, false), &week);
    EXPECT_EQ(currentAt(week.EndTimeUTC), &longer);
    EXPECT_EQ(loads, 2);
}

TEST_F(TaskManagerTest, TheCompletedSetIsSavedAsBase64AndMergedWithTheBackEnds)
{
    TaskManager::SetCompletedEventBit(1);
    TaskManager::SetCompletedEventBit(9);
    TaskManager::StoreCompletedEvent();
    EXPECT_EQ(PlayerPrefs::GetString("CompletedEvents"), "AgI=");
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(137));
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(-1));

    // Events 137 and 138, of which the second has not started.
    VantrelIntegration::CompletedEventsVantrel = ToBase64(std::string(17, '\0') + '\x06');
    manager.CompareAgainstVantrel();
    TaskManager::LoadCompletedEvents();
    EXPECT_EQ(TaskManager::CompletedEvents.size(), 18);
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(9));
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(137));
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(138));

    PlayerPrefs::SetString("CompletedEvents", "not base64!");
    manager.CompareAgainstVantrel();
    EXPECT_FALSE(TaskManager::IsCompletedEventSet(9));
    EXPECT_TRUE(TaskManager::IsCompletedEventSet(137));
}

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

    EXPECT_EQ(Album::PinupEvents(), (std::vector<short>{0, 3}));
    Clock::UseVirtual(DateTime::FromDate(2024, 7, 31));
    EXPECT_TRUE(Album::IsPinupUnlocked(0, 0));
    EXPECT_FALSE(Album::IsPinupUnlocked(0, 1)) << "it is not released yet";
    Clock::UseVirtual(DateTime::FromDate(2024, 8, 1));
    EXPECT_TRUE(Album::IsPinupUnlocked(0, 1));
    EXPECT_FALSE(Album::IsPinupUnlocked(0, -1));
    EXPECT_FALSE(Album::IsPinupUnlocked(0, 2));
}

} // namespace
} // namespace heartwick
