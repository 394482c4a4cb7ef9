/*
 * Builds a task from one row of the table, and throws a TableError for a wrong number of cells or
 * a duration that is not positive.
 */
#include "progression/events/TaskData.h"

#include "core/data/NamedCell.h"

namespace heartwick
{

namespace
{

// Follows the order of the cells in a row; ColumnCount comes last and so equals their number, 8.
enum Column : std::size_t
{
    NameColumn,
    IdColumn,
    TimeBlocksColumn,
    RewardTypeColumn,
    RewardAmountColumn,
    HoursColumn,
    MinutesColumn,
    SecondsColumn,
    ColumnCount
};

constexpr std::string_view RewardNames[] = {"Cash", "Hobby",     "Reset",      "Diamond",
                                            "Time", "TimeBlock", "EventToken", "Job"};

} // namespace

TaskData::TaskData(const Row& row)
{
    // Comes first because the cells below are read by fixed position.
    if (row.size() != ColumnCount)
        throw TableError("a task has " + std::to_string(ColumnCount) + " cells");

    Name = row[NameColumn];
    TaskID = NumberCell<int>(row, IdColumn);
    TimeBlockRequirement = NumberCell<int>(row, TimeBlocksColumn);
    RewardType = NamedCell<TaskRewardType>(row, RewardTypeColumn, RewardNames);
    RewardAmount = NumberCell<int>(row, RewardAmountColumn);
    Duration = std::chrono::hours(NumberCell<short>(row, HoursColumn)) +
               std::chrono::minutes(NumberCell<short>(row, MinutesColumn)) +
               std::chrono::seconds(NumberCell<short>(row, SecondsColumn));
    // Tests the sum, so single parts may be 0: 1 hour, 5 minutes and 0 seconds make 3,900 seconds.
    if (Duration.count() <= 0)
        throw TableError("a task must take some seconds");
}

} // namespace heartwick
