/*
 * Keeps the time block counts and decides whether a job, hobby or date may take some. The free
 * blocks are not stored: they are worked out on demand as slots plus purchased blocks, minus what
 * is held. The state is shared by the whole process; a change is made first and then passed to
 * OnTimeBlocksChanged, which sends the new picture with the difference since the previous report.
 * The Quiet variants skip that report. Reports begin with InitArrays or with the first job or
 * hobby request for a positive amount.
 */
#include "core/economy/FreeTime.h"

#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/Universe.h"
#include "core/economy/CompressibleItem.h"
#include "core/save/PlayerPrefs.h"

#include <map>

namespace heartwick
{
namespace
{

// The blocks that each job, or each hobby, holds.
class Allocations
{
public:
    int Total() const { return total; }

    // Returns what the id held, so that the caller can report it. An id that held nothing gets an
    // entry of 0, which List skips.
    int Release(short id)
    {
        const int released = std::exchange(blocks[id], 0);
        Recount();
        return released;
    }

    bool Assign(short id, int amount)
    {
        if (amount <= 0)
            return false;
        // The old blocks go first because they count against what is free. With 1 block free, a
        // job that goes from 3 to 4 passes, since 4 are free after the release.
        Release(id);
        if (FreeTime::Free() < amount)
            return false;
        blocks[id] = amount;
        Recount();
        return true;
    }

    void ZeroTotal() { total = 0; }

    void List(std::string_view kind, std::vector<std::string>& entries) const
    {
        for (const auto& [id, held] : blocks)
            if (held > 0)
                entries.push_back(fmt::format("{}_{}_{}", kind, id, held));
    }

private:
    void Recount()
    {
        total = 0;
        for (const auto& entry : blocks)
            total += entry.second;
    }

    std::map<short, int> blocks;
    int total = 0;
};

Allocations jobs;
Allocations hobbies;
int dateTime = 0;
int eventTime = 0;
int timeSlots = 16;
int purchasedTime = 0;

// Nothing is reported before the first scene has set the allocations up.
bool reporting = false;
// The free blocks at the last report or quiet slot change, from which the next delta is measured.
int lastFreeTime = 0;
CompressibleItem<int> dateThrottle("date", 1);

} // namespace

int FreeTime::Free()
{
    // Summed in 64 bits, so that large counts can't overflow before the result is brought back
    // into an int. 16 slots and 2 purchased blocks, with 5 held by jobs and 3 by dates, leave 10.
    const std::int64_t held = std::int64_t{jobs.Total()} + hobbies.Total() + dateTime + eventTime;
    return SaturateCast<int>(static_cast<double>(std::int64_t{timeSlots} + purchasedTime - held));
}

int FreeTime::JobTime()
{
    return jobs.Total();
}

int FreeTime::HobbyTime()
{
    return hobbies.Total();
}

int FreeTime::DateTime()
{
    return dateTime;
}

int FreeTime::EventTime()
{
    return eventTime;
}

int FreeTime::TimeSlots()
{
    return timeSlots;
}

int FreeTime::PurchasedTime()
{
    return purchasedTime;
}

void FreeTime::InitArrays()
{
    jobs = {};
    hobbies = {};
    reporting = true;
}

bool FreeTime::AllocateJobTimeQuiet(int amount, const JobModel& job)
{
    return jobs.Assign(job.Id, amount);
}

bool FreeTime::AllocateJobTime(int amount, const JobModel& job)
{
    reporting |= amount > 0;
    if (!jobs.Assign(job.Id, amount))
        return false;
    // The value is the new holding, not the difference. Raising a job from 2 blocks to 5 reports
    // 5, with a delta of -3 if nothing else moved.
    OnTimeBlocksChanged(job.Name, amount);
    return true;
}

bool FreeTime::AllocateHobbyTime(int amount, const HobbyModel& hobby)
{
    reporting |= amount > 0;
    if (!hobbies.Assign(hobby.Id, amount))
        return false;
    OnTimeBlocksChanged(hobby.Name, amount);
    return true;
}

bool FreeTime::AllocateDateTime(int amount)
{
    if (amount <= 0 || Free() < amount)
        return false;
    dateTime += amount;
    OnTimeBlocksChanged("date", amount);
    return true;
}

bool FreeTime::FreeJobTime(const JobModel& job)
{
    // Reported even if the job held nothing, with a value of 0 then.
    OnTimeBlocksChanged(job.Name, -jobs.Release(job.Id));
    return true;
}

bool FreeTime::FreeHobbyTime(const HobbyModel& hobby)
{
    OnTimeBlocksChanged(hobby.Name, -hobbies.Release(hobby.Id));
    return true;
}

bool FreeTime::FreeDateTime(int amount)
{
    if (amount <= 0 || dateTime < amount)
        return false;
    dateTime -= amount;
    OnTimeBlocksChanged("date", -amount);
    return true;
}

void FreeTime::SetEventTime(int value)
{
    value = std::max(value, 0);
    if (std::exchange(eventTime, value) != value)
        OnTimeBlocksChanged("event", value);
}

void FreeTime::SetTimeSlots(int value)
{
    if (std::exchange(timeSlots, value) != value)
        OnTimeBlocksChanged("slots", value);
}

void FreeTime::SetTimeSlotsQuiet(int value)
{
    timeSlots = value;
    // Moves the baseline along, so the next report's delta leaves this change out.
    lastFreeTime = Free();
}

void FreeTime::SetPurchasedTime(int value)
{
    // Written before the comparison, so the save is updated even when the value in memory already
    // matches.
    PlayerPrefs::SetInt(PURCHASED_TIME_SAVE_KEY, value);
    if (std::exchange(purchasedTime, value) != value)
        OnTimeBlocksChanged("purchased", value);
}

void FreeTime::AddPurchasedTime(int count)
{
    SetPurchasedTime(SaturatingAdd(PurchasedTime(), count));
}

void FreeTime::LoadPurchasedTime()
{
    purchasedTime = PlayerPrefs::GetInt(PURCHASED_TIME_SAVE_KEY);
}

void FreeTime::Reset()
{
    purchasedTime = dateTime = eventTime = 0;
    jobs.ZeroTotal();
    hobbies.ZeroTotal();
    OnTimeBlocksChanged("reset", 0);
}

void FreeTime::OnTimeBlocksChanged(const std::string& changedItem, int value)
{
    if (!reporting)
        return;
    if (changedItem == dateThrottle.Category)
    {
        // The baseline stays where it is, so the next report takes this change in.
        if (!dateThrottle.GetShouldUpdate())
            return;
        dateThrottle.Update(value);
    }
    // The reported change refers to this local list and only views the item's name, so a listener
    // must copy what it wants to keep after the call.
    std::vector<std::string> allocations;
    hobbies.List("hobby", allocations);
    jobs.List("job", allocations);
    OnReported.Invoke({Free(), allocations, changedItem, SaturatingSubtract(Free(), lastFreeTime)});
    lastFreeTime = Free();
}

} // namespace heartwick
