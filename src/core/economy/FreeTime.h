#pragma once

#include "core/Prelude.h"

#include <array>
#include <optional>

namespace heartwick
{

struct HobbyModel;
struct JobModel;

// A change of the time blocks, as it is reported: what is free, who holds the rest ("job_3_2" and the like), what
// changed, and by how much the free blocks moved since the last report.
struct TimeBlockChange
{
    int Free = 0;
    const std::vector<std::string>& Allocations;
    std::string_view ChangedItem;
    int Delta = 0;
};

// The player's time blocks, which jobs, hobbies, dates and event tasks occupy. The counts are static; the component
// is the top bar's display of them.
class FreeTime final : public Component
{
public:
    static constexpr int MAX_SLOTS = 51;
    static constexpr std::string_view PURCHASED_TIME_SAVE_KEY = "PurchasedTime";

    // Fired by each change of the blocks once they are in use; those of dates are throttled.
    static inline Event<const TimeBlockChange&> OnReported;

    // Negative when the slots were lowered below what is held.
    static int Free();
    static int JobTime();
    static int HobbyTime();
    static int DateTime();
    static int EventTime();
    static int TimeSlots();
    static int PurchasedTime();

    static void InitArrays();

    // All or nothing. What the holder had before is released either way.
    static bool AllocateJobTime(int amount, const JobModel& job);
    static bool AllocateJobTimeQuiet(int amount, const JobModel& job);
    static bool AllocateHobbyTime(int amount, const HobbyModel& hobby);
    static bool AllocateDateTime(int amount);
    static bool FreeJobTime(const JobModel& job);
    static bool FreeHobbyTime(const HobbyModel& hobby);
    static bool FreeDateTime(int amount);

    static void SetEventTime(int value);
    static void SetTimeSlots(int value);
    static void SetTimeSlotsQuiet(int value);
    static void SetPurchasedTime(int value);
    // Adds bought blocks, saturating at the largest count.
    static void AddPurchasedTime(int count);
    static void LoadPurchasedTime();
    static void Reset();

    // Placeholder images on the bar, which the counters replace.
    std::vector<Ref<Node>> Slots;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    struct Counter
    {
        Ref<Label> Text;
        std::optional<int> Shown;
    };

    static void OnTimeBlocksChanged(const std::string& changedItem, int value);
    void ClearSlots();
    void ShowCount(Counter& counter, std::string_view path, int value);

    Counter freeCounter, jobCounter, hobbyCounter, dateCounter;
};

} // namespace heartwick
