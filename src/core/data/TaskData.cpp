/*
 * Turns one table row into a task, checking the number of cells before any is indexed and the
 * total duration at the end; either check leaves by TableError.
 */
#include "core/data/TaskData.h"

#include "core/data/NamedCell.h"

namespace heartwick
{

namespace
{

// The values are positions in a row, so their order must follow the table's columns; the last one
// is their count, 8.
enum TaskColumn : std::size_t
{
    TaskNameColumn,
    TaskIdColumn,
    TimeBlocksColumn,
    TaskRewardTypeColumn,
    TaskRewardAmountColumn,
    HoursColumn,
    MinutesColumn,
    SecondsColumn,
    TaskColumnCount
};

constexpr std::string_view TaskRewardNames[] = {"Cash", "Hobby",     "Reset",      "Diamond",
                                                "Time", "TimeBlock", "EventToken", "Job"};

} // namespace

TaskData::TaskData(const Row& row)
{
    if (row.size() != TaskColumnCount)
        throw TableError("a task has " + std::to_string(TaskColumnCount) + " cells");

    Name = row[TaskNameColumn];
    TaskID = NumberCell<int>(row, TaskIdColumn);
    TimeBlockRequirement = NumberCell<int>(row, TimeBlocksColumn);
    RewardType = NamedCell<TaskRewardType>(row, TaskRewardTypeColumn, TaskRewardNames);
    RewardAmount = NumberCell<int>(row, TaskRewardAmountColumn);
    Duration = std::chrono::hours(NumberCell<short>(row, HoursColumn)) +
               std::chrono::minutes(NumberCell<short>(row, MinutesColumn)) +
               std::chrono::seconds(NumberCell<short>(row, SecondsColumn));
    // Only the sum is checked: 0 hours, 1 minute and 30 seconds give 90 and pass, while three
    // zeros are refused.
    if (Duration.count() <= 0)
        throw TableError("a task must take some seconds");
}

} // namespace heartwick
