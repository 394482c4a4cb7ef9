#pragma once

#include "core/Prelude.h"
#include "engine/storage/Package.h"

#include <memory>

namespace heartwick
{

class PesManager;
struct GoalModel;

// The list of what an ended parallel event's goals won: its character and his outfits, each marked as owned or not.
// Opening it also fetches rewards that were claimed in the event but have not reached the inventory yet.
class PesRewards final : public Component
{
public:
    Prefab RewardPrefab;

    void Init(const std::shared_ptr<PesManager>& pes);

    void Describe(Fields& fields) override { fields("RewardPrefab", RewardPrefab); }
    void Update() override;

    // Whether the player owns the reward of a goal of the event whose claimed goals are `claimedMask`.
    static bool HasItem(const GoalModel& goal);
    static bool HasGirl(const GoalModel& goal);
    static bool ShouldConsumeInventory(const GoalModel& goal, bool owned, int claimedMask);

private:
    void OnBundleLoaded(const PackagePtr& package);
    void InitPrefab(Node& list, const GoalModel& goal, const std::string& text, bool owned, int order);

    std::shared_ptr<PesManager> currentPes;
};

} // namespace heartwick
