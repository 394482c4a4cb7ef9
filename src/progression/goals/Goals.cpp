/*
 * Runs the goal track of a parallel event, from its icons to the payment of rewards. Init builds
 * the sorted id list and the icon strip; Check tests the next open goal and keeps it in
 * pendingClaim once it is met. The claim button, or Check with claim set, leads to Claim, which
 * records the goal's bit and lets ProcessClaim pay, at once or after the server's answer. The
 * claimed goals live as a bit mask in PlayerPrefs, which progress and the claim box read anew at
 * each refresh.
 */
#include "progression/goals/Goals.h"

#include "content/backend/Records.h"
#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "content/telemetry/AnalyticsManager.h"
#include "core/data/OutfitModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/Translations.h"
#include "progression/goals/GoalModel.h"
#include "progression/goals/GoalRules.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr const char* GoalsKey = "Goals";
constexpr float SpinnerDegreesPerSecond = -180;
constexpr int GoalsPerBackground = 6;
constexpr float WrappedIconScale = 0.8f;
constexpr const char* MilestonePopup = "Popups/Affection Milestone";

int ClaimedMask()
{
    return PlayerPrefs::GetInt(GoalsKey);
}

std::string GoalItemId(const GoalModel& goal)
{
    return fmt::format("goal_{}", goal.Id);
}

// Does nothing without the hub or the button's dot, so OnEnable and OnDisable can call it
// unchecked.
void ShowNotification(bool shown)
{
    if (const Ref<GameState> hub = GameState::currentState)
        if (const Ref<Node> dot = hub->Find("Bottom UI/GoalsBTN/Notification"))
            dot->SetActive(shown);
}

} // namespace

void Goals::Describe(Fields& fields)
{
    fields("RewardWords", RewardWords);
    fields("RewardSprites", RewardSprites);
    fields("CompletedGoalContainerUi", CompletedGoalContainerUi);
    fields("GoalPrefab", GoalPrefab);
    fields("Background", Background);
    fields("Decorations", Decorations);
    fields("InfoText", InfoText);
    fields("InfoBackground", InfoBackground);
}

// The way in for code that has no Goals at hand; without a hub or a goal track it does nothing.
void Goals::CheckGoals(bool claim)
{
    if (const Ref<GameState> hub = GameState::currentState)
        if (const Ref<Goals> goals = hub->Find<Goals>("Goals"))
            goals->Check(claim);
}

// The event's own icon wins; otherwise RewardWords[i] names the sprite in RewardSprites[i],
// whatever the case of the letters. The loop ends with the shorter list, so a word without a
// sprite is not looked up. A reward with no match logs a warning and gives null.
SpritePtr Goals::GetRewardIcon(const PesManager* pes, std::string_view reward)
{
    if (pes)
        if (SpritePtr icon = pes->GetRewardIcon(reward))
            return icon;
    const Ref<GameState> hub = GameState::currentState;
    const Ref<Goals> goals = hub ? hub->Find<Goals>("Goals") : nullptr;
    if (goals)
        for (std::size_t i = 0; i < goals->RewardWords.size() && i < goals->RewardSprites.size(); ++i)
            if (ToLower(goals->RewardWords[i]) == ToLower(reward))
                return goals->RewardSprites[i];
    Log::Warning("Invalid reward {}", reward);
    return nullptr;
}

// Takes a place in the sorted list, counted from 0, not a goal id. The result may be null and
// points into Universe::Goals, which lets UpdateClaim compare it with pendingClaim.
GoalModel* Goals::GoalAt(int position) const
{
    if (position < 0 || position >= static_cast<int>(goals.size()))
        return nullptr;
    return Universe::Goals.Find(goals[static_cast<std::size_t>(position)]);
}

void Goals::Start()
{
    Reskin();
}

// The track takes the event's look once the event has its art.
void Goals::Reskin()
{
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    // Update calls this every frame, so it waits here until the art is loaded and then runs once.
    // A sprite that the event lacks keeps the present look for good.
    if (reskinned || !pes || !pes->IsPesLoaded)
        return;
    reskinned = true;
    if (Background && pes->GoalsPopupSprite)
        Background->SetSprite(pes->GoalsPopupSprite);
    if (Decorations && pes->GoalsDecorationSprite)
        Decorations->SetSprite(pes->GoalsDecorationSprite);
    if (InfoText)
        InfoText->SetColor(pes->DarkColor);
    if (InfoBackground)
        InfoBackground->SetColor(pes->LightColor);
}

void Goals::Init(int /*rewardMapping*/)
{
    // Set before the rest because GetNextGoal returns -1 while this is false, and the end of Init
    // needs the real next goal.
    hasInitializedGoals = true;
    if (const Ref<Node> spinner = Find("Loading"))
        spinner->SetActive(false);
    goals.clear();
    for (GoalModel& goal : Universe::Goals)
    {
        // UpdateClaim below shows the requirement's text, and Check refuses a goal without one, so
        // it is built first.
        goal.InitGoal();
        goals.push_back(goal.Id);
    }
    // NextGoal returns the first unclaimed id it meets, so the order of the list is the order of
    // the track.
    std::ranges::sort(goals);

    Node& icons = At("Icons/Content");
    // UpdateProgress matches ticks to goals by child position; icons left from an earlier Init
    // would shift them.
    Utilities::DestroyChildrenImmediate(icons);
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    for (std::size_t i = 0; i < goals.size(); ++i)
    {
        const GoalModel& goal = *Universe::Goals.Find(goals[i]);
        Node& icon = GoalPrefab.Instantiate(icons);
        // Six goals in a row share a background, and the set then repeats: with two of them,
        // positions 0 to 5 take the first, 6 to 11 the second and 12 to 17 the first again.
        if (pes && pes->GoalBackgroundCount() > 0)
            if (const Ref<Image> image = icon.Get<Image>())
                image->SetSprite(pes->GetGoalBackground((i / GoalsPerBackground) % pes->GoalBackgroundCount()));
        icon.At<Image>("Reward").SetSprite(RewardToIcon(goal));
        icon.At("Check").SetActive(false);
        if (pes && pes->GoalDayCount() > 0)
            icon.At<Image>("Day").SetSprite(pes->GetGoalDay(i % pes->GoalDayCount()));
        icon.At<Label>("Day/Text").SetText(std::to_string(i + 1));
        Button& button = icon.At<Button>(".");
        button.OnClick.RemoveAllListeners();
        // The position is captured by value, since the click comes long after the loop has ended.
        button.OnClick.AddListener(this, [this, i] { UpdateClaim(static_cast<int>(i)); });
    }

    if (const Ref<Node> spacer = Find("Claim Spacer"))
        spacer->SetActive(false);
    At("Claim").SetActive(true);
    // The next id less one serves as a list position, which holds while ids run 1, 2, 3 and so on.
    // With all 20 claimed it is 20, and UpdateClaim clamps it to 19.
    UpdateClaim(GetNextGoal() - 1);
    UpdateProgress();
}

// An id rather than a position; -1 before Init, and one past the goal count when all are claimed.
short Goals::GetNextGoal() const
{
    if (!hasInitializedGoals)
        return -1;
    return static_cast<short>(GoalRules::NextGoal(goals, ClaimedMask()));
}

bool Goals::HasGoal(int id)
{
    return GoalRules::IsClaimed(ClaimedMask(), id);
}

// Finds out whether the next goal is met and, when asked, claims it. It also runs Init if the
// track was never opened, so goals can be noticed while it is closed.
void Goals::Check(bool claim)
{
    if (!PesManager::ActivePES || !Universe::PES)
        return;
    if (!hasInitializedGoals)
        Init(0);
    // A goal found met stays pending without another test, even if its requirement would fail
    // later, until ProcessClaim clears it.
    const GoalModel* goal = pendingClaim;
    if (!goal)
    {
        // Just the first unclaimed goal is tested, so goals complete strictly in order; a later
        // one that is already met waits its turn.
        const int next = GetNextGoal();
        if (next > static_cast<int>(goals.size()))
            return;
        goal = Universe::Goals.Find(static_cast<short>(next));
        if (!goal || !goal->Requirement || !goal->Requirement->UpdateRequirement())
            return;
        // Set before UpdateClaim, which turns the claim button on by comparing this pointer with
        // the goal shown.
        pendingClaim = goal;
        UpdateClaim(selectedGoal);
        // An open track shows the claim itself, so the dot is only for a closed one.
        if (!GetNode().ActiveSelf())
            ShowNotification(true);
    }
    // No popup here; the claim button is the caller that asks for one.
    if (claim)
        Claim(*goal, false);
}

// Records a goal as claimed and pays it. Rewards from the back-end wait for its reply; the others
// are paid at once.
void Goals::Claim(const GoalModel& goal, bool showPopup)
{
    const int mask = ClaimedMask();
    if (GoalRules::IsClaimed(mask, goal.Id))
        return;
    // Adds one bit and keeps the rest: claiming goal 3 with a mask of 6 gives 14.
    const int claimed = mask | GoalRules::Bit(goal.Id);
    if (!GoalRules::RewardRequiresServerGrant(goal.RewardType))
    {
        // Stored before ProcessClaim, whose refresh of ticks and claim box reads the saved mask.
        PlayerPrefs::SetInt(GoalsKey, claimed);
        ProcessClaim(goal, showPopup, claimed);
        return;
    }
    // The reply comes later, so the id is captured and the row looked up again instead of holding
    // a reference to it. On failure neither the mask nor pendingClaim changes, and the goal can
    // still be claimed.
    const short id = goal.Id;
    StoreToVantrel(claimed,
                   {this,
                    [this, id, showPopup, claimed] {
                        PlayerPrefs::SetInt(GoalsKey, claimed);
                        if (const GoalModel* stored = Universe::Goals.Find(id))
                            ProcessClaim(*stored, showPopup, claimed);
                    }},
                   {this, [](const std::string& error) {
                        Log::Warning("[GOALS] Failed to save item to Vantrel. Error: {}", error);
                    }});
}

// Sends the whole mask, not just the new bit. Both callbacks may be empty.
void Goals::StoreToVantrel(int bitmap, Callback<> onSuccess, Callback<const std::string&> onFail)
{
    UpdateEventBitmapRequest request;
    request.EventId = PesManager::ActivePES ? PesManager::ActivePES->Id : "";
    request.Bitmap = bitmap;
    request.RewardMapping = 0;
    VantrelClient::Instance().UpdateEventBitmap(
        std::move(request), {this, [onSuccess, onFail](const UpdateEventBitmapResponse& reply) {
                                 // A reply may carry an error object that says NoError, which
                                 // counts as success.
                                 if (reply.Error && reply.Error->ErrorType != VantrelError::NoError)
                                 {
                                     if (onFail)
                                         onFail(ToString(reply.Error->ErrorType));
                                     return;
                                 }
                                 // Granted items are taken in before onSuccess, so ProcessClaim
                                 // runs with them already handled.
                                 for (const std::string& item : reply.ItemIDs)
                                     VantrelIntegration::ConsumeVantrelItem({.ItemId = item, .Quantity = 1});
                                 if (onSuccess)
                                     onSuccess();
                             }});
}

// Pays by reward type, then moves the track on. The bit must be saved by now, and goal must be a
// row of Universe::Goals, because pendingClaim is cleared while goal is still in use.
void Goals::ProcessClaim(const GoalModel& goal, bool showPopup, int bitmap)
{
    VantrelClient::Instance().AddApiCount(fmt::format("pes{}", goal.Id));
    AnalyticsManager::TrackPlayerState();
    const std::string kind = ToLower(goal.RewardType);
    const Ref<GameState> hub = GameState::currentState;
    bool alreadyOwned = false;
    bool popup = true;
    if (kind == "money")
        PlayerResources::PlayerAddCash(ParseNumber<double>(goal.RewardAmount).value_or(0), "lte_reward", {},
                                       GoalItemId(goal));
    else if (kind == "diamond")
        Utilities::AwardDiamondsPlayerInitiated(ParseNumber<int>(goal.RewardAmount).value_or(0), "lte_reward",
                                                GoalItemId(goal));
    else if (kind == "speedboost")
    {
        // Multiplies the boost already held: 2 with an amount of "3" becomes 6. An unreadable
        // amount counts as 1 here, as 0 would wipe out the multiplier; the other amounts fall back
        // to 0 and add nothing.
        hub->TimeMultiplier.Set(hub->TimeMultiplier.Value() *
                                static_cast<float>(ParseNumber<int>(goal.RewardAmount).value_or(1)));
        PlayerPrefs::SetFloat("TimeMultiplier", hub->TimeMultiplier.Value());
    }
    else if (kind == "timeskip")
    {
        // The amount is in hours: "2" skips 7200 seconds.
        const float seconds = ParseNumber<float>(goal.RewardAmount).value_or(0) * 3600;
        hub->UpdateOfflineProgress(seconds, seconds, ProgressReason::Timeskip);
    }
    else if (kind == "timeblocks")
        FreeTime::SetPurchasedTime(FreeTime::PurchasedTime() + ParseNumber<int>(goal.RewardAmount).value_or(0));
    else if (kind == "achievement")
    {
        const int achievement = PesManager::ActivePES ? PesManager::ActivePES->AchievementId : -1;
        // Skipped when the event has no achievement or the flag is set already, which spares a
        // needless save and request.
        if (achievement >= 0 && !VantrelInventory::Participation[achievement])
        {
            VantrelInventory::Participation.Set(achievement);
            // The same text goes to the local save and to the server, so the two copies match.
            const std::string text = VantrelInventory::Participation.ToBase64();
            PlayerPrefs::SetString("VantrelParticipation", text, true);
            SetUserDataRequest request;
            request.Data = {{"hw_events", text}};
            VantrelClient::Instance().SetUserData(std::move(request), {});
        }
    }
    else if (kind == "girl")
    {
        // The character's reward raises OnEndingSceneWon in place of the goal popup.
        popup = false;
        OnEndingSceneWon.Invoke(Girl::FindGirl(static_cast<int>(goal.Target)));
    }
    else if (GoalRules::IsOutfitReward(kind))
        alreadyOwned = HasOutfit(goal.RewardAmount, goal.RewardType);
    else
    {
        Log::Error("Unable to claim reward: {}", goal.RewardText);
        StoreToVantrel(bitmap, {}, {});
    }

    // Cleared before UpdateClaim, or the claim box would go on treating this goal as waiting.
    pendingClaim = nullptr;
    UpdateProgress();
    // Steps on from the goal on display; UpdateClaim's clamp keeps the last goal selected at the
    // end of the track.
    UpdateClaim(selectedGoal + 1);
    GameState::QueueQuickSave();
    if (showPopup && popup)
        ShowClaimPopup(goal, alreadyOwned);
}

// Borrows the affection milestone's popup, so each part is set again here and its diamond line is
// hidden.
void Goals::ShowClaimPopup(const GoalModel& goal, bool alreadyOwned) const
{
    const Ref<GameState> hub = GameState::currentState;
    const Ref<Node> popup = hub ? hub->Find(MilestonePopup) : nullptr;
    if (!popup)
        return;
    popup->At<Label>("Top Text").SetText(Translations::GetTranslation("uielement_648", "Goal Complete!"));
    Image& icon = popup->At<Image>("Icon");
    icon.SetSprite(RewardToIcon(goal));
    icon.GetNode().SetActive(true);
    // Looks for a backslash and an n because the text is still raw here; RewardLines turns them
    // into real breaks further down. A text with several lines gets a smaller icon.
    const float scale = Contains(goal.RewardText, "\\n") ? WrappedIconScale : 1;
    icon.GetNode().SetScale({scale, scale});
    popup->At("+1 Diamond").SetActive(false);
    std::string text = GoalRules::RewardLines(goal.RewardText);
    if (alreadyOwned)
        text += "\n" + Translations::GetTranslation("uielement_649", "You already have this outfit!");
    popup->At<Label>("Bottom Text").SetText(text);
    popup->SetActive(true);
}

// Shows the goal at a list position, clamped to the list, and sets the arrows, texts and button to
// fit it. Safe to repeat, as it is called after each change and from the icon clicks.
void Goals::UpdateClaim(int goal)
{
    const int count = static_cast<int>(goals.size());
    // With no goals the upper bound below would be -1, and std::clamp is undefined when the upper
    // bound is under the lower.
    if (count == 0)
        return;
    selectedGoal = std::clamp(goal, 0, count - 1);
    At<Button>("Claim/Previous Button").SetInteractable(selectedGoal > 0);
    At<Button>("Claim/Next Button").SetInteractable(selectedGoal < count - 1);
    GoalModel* shown = GoalAt(selectedGoal);
    if (!shown)
        return;
    const bool claimed = HasGoal(shown->Id);
    const std::shared_ptr<PesManager> pes = PesManager::ActivePES;
    if (const Ref<Image> box = Find<Image>("Claim"))
    {
        // Without the matching sprite the box keeps the one it has.
        if (claimed && CompletedGoalContainerUi)
            box->SetSprite(CompletedGoalContainerUi);
        else if (!claimed && pes && pes->ActiveGoalContainerSprite)
            box->SetSprite(pes->ActiveGoalContainerSprite);
    }
    // The requirement's own line breaks become spaces so that it follows "Goal: " as running text.
    const std::string requirement = shown->Requirement ? ReplaceAll(shown->Requirement->Text(), "\n", " ") : "";
    At<Label>("Claim/Goal").SetText(Translations::GetTranslation("uielement_646", "Goal: ") + requirement);
    At<Label>("Claim/Reward Text")
        .SetText(AlreadyHasReward(*shown) ? GoalRules::OwnedRewardText(
                                                shown->RewardText, Translations::GetTranslation(
                                                                       "uielement_647", "You already have this reward"))
                                          : GoalRules::RewardLines(shown->RewardText));
    At<Image>("Claim/Reward Icon").SetSprite(RewardToIcon(*shown));

    // Holds only for the very goal that waits; browsing to another leaves the button visible but
    // dead.
    const bool pending = pendingClaim == shown;
    At("Claim/Notification").SetActive(pending);
    Button& claimButton = At<Button>("Claim/Claim Button");
    claimButton.GetNode().SetActive(!claimed);
    claimButton.SetInteractable(pending);
    if (pendingClaim)
    {
        // This method runs many times, and without the removal each run would add one more claim
        // to a single click. The listener reads pendingClaim at the click, when it may have been
        // cleared.
        claimButton.OnClick.RemoveAllListeners();
        claimButton.OnClick.AddListener(this, [this] {
            if (pendingClaim)
                Claim(*pendingClaim, true);
        });
    }
    At("Claim/Already Owned").SetActive(ToLower(shown->RewardType) == "girl" && HasRewardGirl());
}

// Redraws the text, bar and ticks from the saved mask, so a claim has to be stored before this is
// called.
void Goals::UpdateProgress()
{
    const GoalRules::Progress progress = GoalRules::ProgressOf(GetNextGoal(), static_cast<int>(goals.size()));
    At<Label>("Text").SetText(progress.Complete
                                  ? Translations::GetTranslation("uielement_650", "Reward Progress: Complete!")
                                  : Format(Translations::GetTranslation("uielement_651", "Reward Progress: {0}/{1}"),
                                           progress.Claimed, progress.Total));
    At<Image>("Progress/Fill").SetFillAmount(progress.Fill);
    const std::vector<Ref<Node>> icons = At("Icons/Content").Children();
    const bool rewardAtHome = HasRewardGirl();
    // Ticks go by position: with 5 claimed, icons 0 to 4 are ticked. The last icon is also ticked
    // when the reward character is already at home, whatever the count.
    for (std::size_t i = 0; i < icons.size(); ++i)
        if (const Ref<Node> check = icons[i]->Find("Check"))
            check->SetActive(static_cast<int>(i) < progress.Claimed || (i + 1 == icons.size() && rewardAtHome));
}

// A "girl" reward is looked up by its amount, which holds the character's name; the others by
// their type.
SpritePtr Goals::RewardToIcon(const GoalModel& goal) const
{
    const PesManager* pes = PesManager::ActivePES.get();
    return ToLower(goal.RewardType) == "girl" ? GetRewardIcon(pes, goal.RewardAmount)
                                              : GetRewardIcon(pes, ToLower(goal.RewardType));
}

// Splits the saved comma-separated outfit ids and looks for one whose SpriteKey is the reward
// type. Entries that are not numbers or not in Universe::Outfits are passed over.
bool Goals::HasOutfit(std::string_view girlName, std::string_view rewardType)
{
    const std::string owned = PlayerPrefs::GetString(fmt::format("Girl{}LifeOutfits", girlName), "", true);
    const std::string kind = ToLower(rewardType);
    for (const std::string& id : Split(owned, ','))
        if (const std::optional<short> outfitId = ParseNumber<short>(id))
            if (const OutfitModel* outfit = Universe::Outfits.Find(*outfitId); outfit && outfit->SpriteKey == kind)
                return true;
    return false;
}

bool Goals::HasRewardGirl()
{
    for (const GoalModel& goal : Universe::Goals)
        if (goal.RewardType == "Girl")
        {
            const GirlName name = Utilities::GetGirlFromString(goal.RewardAmount);
            // IsUnlocked is asked with one more than the enum's value: a name with the value 4 is
            // checked as 5.
            if (name != GirlName::Unknown && Girls::IsUnlocked(static_cast<int>(name) + 1))
                return true;
        }
    return false;
}

bool Goals::AlreadyHasReward(const GoalModel& goal)
{
    const std::string kind = ToLower(goal.RewardType);
    // A character is owned only once he is at home.
    if (kind == "girl")
        return HasRewardGirl();
    if (GoalRules::IsOutfitReward(kind))
        return HasOutfit(goal.RewardAmount, goal.RewardType);
    // Money, boosts and the like can be had again, so they never count as owned.
    return false;
}

void Goals::Update()
{
    Reskin();
    if (hasInitializedGoals)
    {
        // While the track is open a met goal becomes claimable without a call from outside, but is
        // not claimed for the player.
        Check(false);
        return;
    }
    if (const Ref<Node> spinner = Find("Loading"))
        spinner->SetRotation(spinner->Rotation() + SpinnerDegreesPerSecond * Clock::DeltaTime());
}

void Goals::OnEnable()
{
    ShowNotification(false);
    if (!hasInitializedGoals)
    {
        // Without the event's data the spinner stays, and a later CheckGoals can run Init.
        if (Universe::PES && PesManager::ActivePES)
            Init(0);
        return;
    }
    const int next = GetNextGoal();
    selectedGoal = next - 1;
    // Reopening returns to the next goal, not the one last browsed; once all are claimed it shows
    // the last.
    UpdateClaim(std::min(static_cast<int>(goals.size()) - 1, next - 1));
    UpdateProgress();
}

void Goals::OnDisable()
{
    // Check lights the dot only at the moment it finds a met goal, so one left unclaimed must
    // light it again on closing.
    ShowNotification(pendingClaim != nullptr);
}

} // namespace heartwick
