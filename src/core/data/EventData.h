#pragma once

#include "core/Prelude.h"
#include "core/data/TaskData.h"

namespace heartwick
{

enum class EventRewardType : std::uint8_t
{
    ExclusivePinup,
    BoxersOutfit,
    NewGirl,
    AllOutfits,
    ButlerOutfit,
    MasqueradeOutfit,
    RPGOutfit,
    KimonoOutfit,
    PirateOutfit,
    HalloweenOutfit,
    KigurumiOutfit,
    SummerOutfit
};

// The reward that consists of outfits with this sprite key, such as "rpg"; empty when there is none.
std::optional<EventRewardType> RewardTypeOfOutfit(std::string_view outfitKind);
// The member's name, as the table writes it; empty for a value that is no member.
std::string_view RewardTypeName(EventRewardType rewardType);

// One row of the "LTE_Events_Mobile" table: a limited-time event.
struct EventData : LocalizedModel
{
    EventData() = default;
    // Throws TableError for a bad row, because the id 0 is a real one here.
    explicit EventData(const Row& row);

    // Checks the window and gives each of its days two tasks.
    bool Validate();
    TimeSpan EventDuration() const { return EndTimeUTC - StartTimeUTC; }
    bool IsRunningAt(DateTime now) const { return StartTimeUTC < now && now < EndTimeUTC; }
    // Counted from 0.
    int DayAt(DateTime now) const;

    std::string Name;
    DateTime StartTimeUTC, EndTimeUTC;
    int TokenRequirement = 0;
    // Diamonds to finish the event, less CostPerToken for each token held.
    int FinishCost = 0;
    std::string RewardText;
    short RewardBoyID = 0;
    EventRewardType RewardType = EventRewardType::ExclusivePinup;
    std::int64_t RewardAmount = 0;
    std::string MissedEventBlurb;
    // A small and a medium task for each day.
    std::vector<short> TaskIDs;
    short EventID = 0;
    int CostPerToken = 0;
    // Events with the same package are reruns of one another.
    std::string AssetBundleName;
    // The pin-up's name in that package.
    std::string PathName;
    std::string RewardSpriteName;
    // The task that pays the tokens.
    const TaskData* EpicTask = nullptr;
};

} // namespace heartwick
