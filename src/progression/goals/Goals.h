#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Girl;
class PesManager;
struct GoalModel;

// The goal track of a parallel event: a row of goal icons, a progress bar, and a claim box that shows one goal at a
// time. A goal whose requirement is met waits there to be claimed; the claimed ones are bits of the saved "Goals".
class Goals final : public Component
{
public:
    // Icons for the reward words that the event has none for, side by side.
    std::vector<std::string> RewardWords;
    std::vector<SpritePtr> RewardSprites;
    SpritePtr CompletedGoalContainerUi;
    Prefab GoalPrefab;
    Ref<Image> Background;
    Ref<Image> Decorations;
    Ref<Label> InfoText;
    Ref<Image> InfoBackground;

    // Checks the goal track of the hub's scene, if it has one.
    static void CheckGoals(bool claim);
    // A goal's reward is a character, whose ending scene the guide shows.
    static inline Event<Ref<Girl>> OnEndingSceneWon;
    // The event's icon for a reward word, else the track's own; none when neither has one.
    static SpritePtr GetRewardIcon(const PesManager* pes, std::string_view reward);

    void Init(int rewardMapping);
    short GetNextGoal() const;
    static bool HasGoal(int id);
    void Check(bool claim);
    void Claim(const GoalModel& goal, bool showPopup);
    void UpdateClaim(int goal);
    void UpdateProgress();
    // Whether the character that the event gives away is at home already.
    static bool HasRewardGirl();
    static bool HasOutfit(std::string_view girlName, std::string_view rewardType);
    static bool AlreadyHasReward(const GoalModel& goal);

    // For the claim box's arrows.
    void Previous() { UpdateClaim(selectedGoal - 1); }
    void Next() { UpdateClaim(selectedGoal + 1); }

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessClaim(const GoalModel& goal, bool showPopup, int bitmap);
    void StoreToVantrel(int bitmap, Callback<> onSuccess, Callback<const std::string&> onFail);
    void ShowClaimPopup(const GoalModel& goal, bool alreadyOwned) const;
    void Reskin();
    SpritePtr RewardToIcon(const GoalModel& goal) const;
    GoalModel* GoalAt(int position) const;

    int selectedGoal = 0;
    std::vector<short> goals;
    bool hasInitializedGoals = false;
    const GoalModel* pendingClaim = nullptr;
    bool reskinned = false;
};

} // namespace heartwick
