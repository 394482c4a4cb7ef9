#include "core/economy/FreeTime.h"
#include "core/hub/GameState.h"
#include "driver/ChildRun.h"
#include "engine/storage/Files.h"
#include "platform/Config.h"
#include "progression/events/TaskManager.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr const char* Tasks = "Popups/Task System/Dialog/Tasks/Layout";
constexpr double Week = 7 * 86400;
// The second day of an event of two weeks, so that a week later it still runs.
const DateTime SecondDay = DateTime::FromDate(2027, 1, 12, 1);

// The day's three tasks started on the open panel.
void StartTheDaysTasks(Driver& game)
{
    game.Play(fmt::format("set PurchasedTime int 20\ninclude after-tutorial.inc\nuntil \"Bottom UI/EventsBTN\" 10\n"
                          "tap \"Bottom UI/EventsBTN\"\nuntil \"{0}\"\ntap \"{0}/Task 1/Description\"\n"
                          "tap \"{0}/Task 2/Description\"\ntap \"{0}/Task 3/Description\"\nwait 2",
                          Tasks));
}

// What the event holds once its panel is open again: the tokens, the held blocks and every slot.
std::string Summary(Driver& game)
{
    game.Play(R"(dismiss "Popups/Offline Progress/Dialog/Buttons/Close Button"
tap "Bottom UI/JobsBTN"
tap "Bottom UI/EventsBTN"
until "Popups/Task System/Dialog/Tasks"
wait 2)");
    const TaskManager& tasks = *TaskManager::Current();
    std::string summary = fmt::format("tokens {} blocks {} day {}\n", tasks.GetClaimedEventTokens(),
                                      FreeTime::EventTime(), TaskManager::Current()->CurrentDay());
    for (const Task& task : tasks.EventTasks)
        summary += fmt::format("{} {} {}\n", task.DateStart, task.Complete, task.Claimed);
    return summary;
}

// Plays in a process of its own, on a data folder of its own, and gives back the summary.
std::string PlayApart(const std::function<void(Driver&)>& spend)
{
    const TemporaryFolder folder;
    platform::GetConfig().DataDir = folder.Path();
    const std::filesystem::path summary = folder.Path() / "summary.txt";
    const auto play = [&](Driver& game) {
        StartTheDaysTasks(game);
        spend(game);
        WriteFileAtomically(summary, Summary(game));
        return Ending::Close;
    };
    EXPECT_TRUE(RunInChild(SecondDay, 1, play));
    return ReadFile(summary).value_or("");
}

TEST(EventAbsence, AWeekAwayEndsAsAWeekOfPlayOnThePanel)
{
    const std::string away = PlayApart([](Driver& game) { game.Away(Week); });
    // A frame a minute, with the panel open all along: it steps every few minutes, and asks the server's time
    // every quarter of an hour.
    const std::string live = PlayApart([](Driver& game) { game.Wait(Week, 1.0 / 60); });
    ASSERT_FALSE(away.empty());
    EXPECT_EQ(away, live);

    // Day 1's tasks ran their time that day, and count as done; the ninth day's hold nothing yet.
    const std::vector<std::string> lines = Split(away, '\n');
    ASSERT_GE(lines.size(), 7U);
    EXPECT_EQ(lines[0], "tokens 0 blocks 0 day 8");
    for (int slot = 3; slot < 6; ++slot)
        EXPECT_TRUE(lines[1 + slot].ends_with(" true false") && !lines[1 + slot].starts_with("0 ")) << lines[1 + slot];
    EXPECT_EQ(lines[1], "0 false false");
}

} // namespace
} // namespace heartwick
