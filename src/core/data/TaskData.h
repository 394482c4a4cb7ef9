#pragma once

#include "core/data/LocalizedModel.h"
#include "core/data/Table.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace heartwick
{

enum class TaskRewardType : std::uint8_t
{
    Cash,
    Hobby,
    Reset,
    Diamond,
    Time,
    TimeBlock,
    EventToken,
    Job
};

// One row of the "LTE_Tasks" table: a daily task of the limited-time events.
struct TaskData : LocalizedModel
{
    // The task that pays every event's tokens.
    static constexpr short TokenTaskId = 0;

    TaskData() = default;
    // Throws TableError for a bad row, because the id 0 is a real one here.
    explicit TaskData(const Row& row);

    std::string Name;
    std::chrono::seconds Duration{};
    int TimeBlockRequirement = 0;
    TaskRewardType RewardType = TaskRewardType::Cash;
    int RewardAmount = 0;
    int TaskID = 0;
};

} // namespace heartwick
