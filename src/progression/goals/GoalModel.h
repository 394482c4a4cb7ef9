#pragma once

#include "core/data/Table.h"

#include <string>

namespace heartwick
{

struct UniverseData;

// One row of a parallel event's "Goals" table.
struct GoalModel
{
    // TODO(parallel-events): read the row. Until then the id stays 0, so no goal is kept.
    GoalModel(const Row&, const UniverseData*) {}

    short Id = 0;
    std::string RewardType;
    std::string RewardAmount;
    std::string RewardText;
    std::string RewardIcon;
    short Target = 0;
};

} // namespace heartwick
