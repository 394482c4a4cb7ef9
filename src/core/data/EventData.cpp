/*
 * Turns rows of the event table into EventData and plans the tasks of each event. The constructor
 * checks the cell count, reads the cells by column and throws TableError on a bad one. Validate
 * then works from the two times that were read, so TaskIDs stays empty until it has run. The
 * reward names serve both the reading of the table and the lookups in either direction.
 */
#include "core/data/EventData.h"

#include "core/data/NamedCell.h"
#include "core/data/Universe.h"

namespace heartwick
{

namespace
{

// The values are cell positions, so the order must match the table. With five cells for each
// moment, the end starts at cell 7, the tokens stand at 12, and a row has 23 cells.
enum EventColumn : std::size_t
{
    NameColumn,
    IdColumn,
    // Each of these two spreads over five cells: year, month, day, hour and minute.
    StartColumn,
    EndColumn = StartColumn + 5,
    TokensColumn = EndColumn + 5,
    FinishCostColumn,
    RewardTypeColumn,
    RewardAmountColumn,
    RewardSpriteColumn,
    RewardTextColumn,
    RewardBoyColumn,
    BlurbColumn,
    CostPerTokenColumn,
    PathColumn,
    PackageColumn,
    ColumnCount
};

// Stands in the order of EventRewardType, because an index here is cast straight to the enumerator
// and back. A new reward needs the same place in both.
constexpr std::string_view RewardNames[] = {"ExclusivePinup", "BoxersOutfit",     "NewGirl",        "AllOutfits",
                                            "ButlerOutfit",   "MasqueradeOutfit", "RPGOutfit",      "KimonoOutfit",
                                            "PirateOutfit",   "HalloweenOutfit",  "KigurumiOutfit", "SummerOutfit"};

// Both are indexed by the day of the month.
using TaskCalendar = std::array<short, 31>;
constexpr TaskCalendar BuiltInSmallIdsVer2{14, 8, 16, 8, 14, 8,  18, 14, 8, 16, 8, 14, 8,  18, 14, 8,
                                           16, 8, 14, 8, 18, 14, 8,  16, 8, 14, 8, 18, 14, 8,  16};
constexpr TaskCalendar BuiltInMediumIdsVer3{20, 20, 20, 20, 20, 20, 21, 20, 20, 20, 20, 20, 20, 11, 20, 20,
                                            20, 20, 20, 20, 21, 20, 20, 20, 20, 20, 20, 11, 20, 20, 20};

// Joins five cells into an ISO text in UTC with the seconds at zero. The padding turns a 7 into
// 07, and a text that does not parse is rejected with the text in the message.
DateTime ReadMoment(const Row& row, std::size_t firstColumn)
{
    const auto part = [&](std::size_t offset) { return NumberCell<int>(row, firstColumn + offset); };
    const std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:00Z", part(0), part(1), part(2), part(3), part(4));
    if (const std::optional<DateTime> moment = DateTime::ParseIso(text))
        return *moment;
    throw TableError(text + " is not in the calendar");
}

} // namespace

std::optional<EventRewardType> RewardTypeOfOutfit(std::string_view outfitKind)
{
    // The kind "rpg" becomes "rpgOutfit" and matches RPGOutfit in any case. "All" finds nothing,
    // since that name ends in "Outfits".
    const std::string wanted = std::string(outfitKind) + "Outfit";
    for (std::size_t i = 0; i < std::size(RewardNames); ++i)
        if (EqualsIgnoreCase(RewardNames[i], wanted))
            return static_cast<EventRewardType>(i);
    return std::nullopt;
}

std::string_view RewardTypeName(EventRewardType rewardType)
{
    const auto index = static_cast<std::size_t>(rewardType);
    return index < std::size(RewardNames) ? RewardNames[index] : std::string_view{};
}

// The token task is looked up once, here, so Universe::Tasks must be filled before any event is
// read.
EventData::EventData(const Row& row) : EpicTask(Universe::Tasks.Find(TaskData::TokenTaskId))
{
    if (row.size() != ColumnCount)
        throw TableError("an event has " + std::to_string(ColumnCount) + " cells");

    Name = row[NameColumn];
    EventID = NumberCell<short>(row, IdColumn);
    StartTimeUTC = ReadMoment(row, StartColumn);
    EndTimeUTC = ReadMoment(row, EndColumn);
    TokenRequirement = NumberCell<int>(row, TokensColumn);
    FinishCost = NumberCell<int>(row, FinishCostColumn);
    RewardType = NamedCell<EventRewardType>(row, RewardTypeColumn, RewardNames);
    RewardAmount = NumberCell<int>(row, RewardAmountColumn);
    RewardSpriteName = row[RewardSpriteColumn];
    RewardText = row[RewardTextColumn];
    RewardBoyID = NumberCell<short>(row, RewardBoyColumn);
    MissedEventBlurb = row[BlurbColumn];
    CostPerToken = NumberCell<int>(row, CostPerTokenColumn);
    PathName = row[PathColumn];
    AssetBundleName = row[PackageColumn];
}

bool EventData::Validate()
{
    if (StartTimeUTC > EndTimeUTC)
    {
        Log::Error("Task {} start/end time were invalid.", EventID);
        return false;
    }

    // Clearing first lets Validate run again without doubling the tasks.
    TaskIDs.clear();
    // A half day rounds to the even count: 2.5 days give 2 days of tasks, and 3.5 give 4.
    const int days = SaturateCast<int>(RoundHalfToEven(ToFloat(EventDuration().TotalDays())));
    for (int day = 0; day < days; ++day)
    {
        // The remainder keeps the slot within 0 to 30. An event of three days that starts on the
        // 30th takes slots 30, 0 and 1, and so the small tasks 16, 14 and 8.
        const std::size_t slot = (StartTimeUTC.Day() + day) % BuiltInSmallIdsVer2.size();
        TaskIDs.push_back(BuiltInSmallIdsVer2[slot]);
        TaskIDs.push_back(BuiltInMediumIdsVer3[slot]);
    }
    return true;
}

int EventData::DayAt(DateTime now) const
{
    // Days are measured from the start time, not from midnight.
    return (now - StartTimeUTC).Days();
}

} // namespace heartwick
