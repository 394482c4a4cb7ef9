/*
 * Builds the jobs panel's rows once the shared pictures have loaded and keeps them in a static map
 * by job id, so FindJob needs no panel at hand. The map is emptied before new rows are made and
 * again when a panel is destroyed.
 */
#include "progression/jobs/JobPanel.h"

#include "core/data/Universe.h"
#include "progression/activities/Activity.h"
#include "progression/jobs/Job2.h"
#include "progression/jobs/JobAvatar.h"

#include <set>

namespace heartwick
{

JobPanel::~JobPanel()
{
    Jobs.clear();
}

Ref<Job2> JobPanel::FindJob(int id)
{
    const auto found = Jobs.find(id);
    return found == Jobs.end() ? nullptr : found->second;
}

AsyncTask JobPanel::Init()
{
    Activity::Pictures pictures;
    co_await pictures.Load();
    // Leaves before Jobs is touched, so a failed load keeps the map as it was.
    if (!pictures.IsLoaded())
        co_return;

    JobAvatar& viewer = *Get<JobAvatar>();
    viewer.Idle1 = pictures.Idle(1);
    viewer.Idle2 = pictures.Idle(2);

    Jobs.clear();
    const std::vector<short>& ids = Universe::Jobs().Keys();
    // The set sorts the ids and drops repeats, so rows are made in ascending order of id whatever
    // the order of the keys.
    for (const short id : std::set(ids.begin(), ids.end()))
    {
        Job2& row = *JobPrefab.Instantiate(At("Scroll View/Content Panel")).Get<Job2>();
        row.Init(Universe::Jobs()[id]);
        row.JobSprite1 = pictures.Busy("JOB_" + row.Data->SpriteKey, 1);
        row.JobSprite2 = pictures.Busy("JOB_" + row.Data->SpriteKey, 2);
        Jobs[id] = row;
    }
}

} // namespace heartwick
