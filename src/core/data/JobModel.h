#pragma once

#include "core/data/Table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace heartwick
{

struct UniverseData;

// One job of the "Jobs" table: a header row, then one row for each level.
struct JobModel
{
    struct JobState
    {
        std::string Name;
        double TimeToComplete = 0;
        int TimeBlocks = 0;
        double Money = 0;
        std::int64_t CyclesToLevel = 0;
    };

    JobModel() = default;
    // One bad row rejects the whole job, since a gap in the ladder would shift every later level.
    // A wrong number of cells is logged and leaves the id 0; a bad cell throws TableError.
    JobModel(const UniverseData& universe, Rows rows);

    short Id = 0;
    std::vector<JobState> States;
    std::string SpriteKey;
    // The resource ids of the two skills that unlock the job, and the levels they need. Empty for an open job.
    std::vector<short> UnlockHobby;
    std::vector<int> UnlockLevel;
    std::string Name;
    // False for a job that is listed but cannot be worked yet.
    bool Available = false;
    // The GirlName value of the character who brings this job with him, or 0.
    short UnlockDLC = 0;
};

// The skills follow cash and diamonds in the resource table, in the order of their hobbies.
constexpr int HobbyIdOfSkill(int resourceId)
{
    return resourceId - 2;
}

} // namespace heartwick
