#pragma once

#include "core/data/Table.h"
#include "romance/models/BoyModel.h"
#include "romance/requirements/Requirement.h"

#include <optional>
#include <string>

namespace heartwick
{

struct UniverseData;

// One row of a parallel event's "Goals" table: a requirement and its reward. A row without an id is left out.
struct GoalModel
{
    // Without a universe, only the id and the reward are read.
    GoalModel(const Row& row, const UniverseData* universe);

    short Id = 0;
    std::optional<heartwick::Requirement> Requirement;
    std::string RewardType;
    std::string RewardAmount;
    // A backslash and an n stand for a line break.
    std::string RewardText;
    std::string RewardIcon;
    // What the requirement names: a hobby, job or character; a "girl" reward ends with that character's story.
    short Target = 0;

    // Builds the requirement, which needs the universe's rows to be in the scene.
    void InitGoal();
    void SetAlternateReward(std::string rewardType, std::string rewardAmount, std::string rewardText);

private:
    BoyModel::BoyRequirement requirement;
};

} // namespace heartwick
