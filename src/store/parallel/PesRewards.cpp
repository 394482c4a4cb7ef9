/*
 * Fills a dialog with the rewards of one event and marks those the player has. Init shows the
 * dialog with its spinner and asks for the event's package; OnBundleLoaded reads the goals from
 * it, works out who owns what and has InitPrefab build a row for each. The event is remembered in
 * currentPes between request and answer, so it must be set before the request. Update turns the
 * spinner for as long as it shows.
 */
#include "store/parallel/PesRewards.h"

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "content/packages/SpriteFromPackage.h"
#include "core/data/GirlName.h"
#include "core/data/OutfitModel.h"
#include "core/data/Table.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/events/PesManager.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/motion/OnEnableEffect.h"
#include "progression/goals/GoalModel.h"
#include "progression/goals/GoalRules.h"
#include "progression/goals/Goals.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

// One full turn takes two seconds; the sign sets the direction.
constexpr float SpinnerDegreesPerSecond = -180;
// Seconds before the first row comes in, and between the rows.
constexpr float RowEntranceStart = 0.2f;
// The third row has order 2 and so comes in after 0.2 + 2 × 0.05 = 0.3 seconds.
constexpr float RowEntranceStep = 0.05f;

// Returns the goals by ascending Id, whatever their order in the table. The result is empty if the
// package has no such text or no row has a usable Id.
std::vector<GoalModel> LoadGoals(const Package& package)
{
    std::vector<GoalModel> goals;
    const std::optional<std::string> text = package.LoadText("Goals");
    if (!text)
        return goals;
    const Table table = ReadTable(*text);
    // Row 0 is passed over; goals start at row 1.
    for (std::size_t i = 1; i < table.size(); ++i)
    {
        GoalModel goal(table[i], nullptr);
        if (goal.Id != 0)
            goals.push_back(std::move(goal));
    }
    std::ranges::sort(goals, {}, &GoalModel::Id);
    return goals;
}

} // namespace

// A character counts as owned if he is unlocked in the game or if his item is in the server
// inventory.
bool PesRewards::HasGirl(const GoalModel& goal)
{
    const GirlName name = Utilities::GetGirlFromString(goal.RewardAmount);
    // IsUnlocked takes a number one above the enum's value: a name with value 4 is asked for as 5.
    if (name != GirlName::Unknown && Girls::IsUnlocked(static_cast<int>(name) + 1))
        return true;
    try
    {
        // An exception here, such as for a reward that names no server item, counts as not owned,
        // so one odd goal cannot stop the whole list.
        return VantrelIntegration::HasItem(ServerItemNamed(goal.RewardAmount));
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool PesRewards::HasItem(const GoalModel& goal)
{
    const std::string kind = ToLower(goal.RewardType);
    if (kind == "girl")
        return HasGirl(goal);
    // Other kinds count as owned, so they never ask for the inventory to be consumed;
    // OnBundleLoaded gives them no row.
    if (!GoalRules::IsOutfitReward(kind))
        return true;
    const Ref<Girl> girl = Girl::FindGirl(Utilities::GetGirlFromString(goal.RewardAmount));
    if (!girl)
        return false;
    // The kind is in lower case by now, so an outfit matches only if its SpriteKey is too. An
    // outfit that is not in the table counts as not owned.
    for (const OutfitModel& outfit : Universe::Outfits)
        if (outfit.BoyId == girl->Data->Id && outfit.SpriteKey == kind)
            return girl->HasOutfit(outfit);
    return false;
}

// True for a goal that is marked as claimed while its reward has not reached the game. An owned
// reward or an unclaimed goal gives false.
bool PesRewards::ShouldConsumeInventory(const GoalModel& goal, bool owned, int claimedMask)
{
    return !owned && GoalRules::IsClaimed(claimedMask, goal.Id);
}

void PesRewards::Init(const std::shared_ptr<PesManager>& pes)
{
    // An ended event loads no art, but its goals are still in its package.
    if (!pes || !pes->HasMetadata)
        return;
    Node& dialog = At("Dialog");
    Node& list = dialog.At("Rewards");
    // Rows from an earlier opening are reused as they stand if they came from the same package;
    // those of another event are removed before new ones are added.
    if (!list.Children().empty())
    {
        if (currentPes && currentPes->RootAssetBundleName == pes->RootAssetBundleName)
        {
            At("..").SetActive(true);
            dialog.At("Loading").SetActive(false);
            return;
        }
        Utilities::DestroyChildrenImmediate(list);
    }
    // Has to precede GetBundle, whose answer may come at once and is dropped while no event is
    // set.
    currentPes = pes;
    dialog.At<Label>("Title").SetText(Format(Translations::GetTranslation("uielement_659", "{0} Rewards"), pes->Name));
    // The list holds every reward of the event, won or not, so its heading promises none of them.
    dialog.At<Label>("Text").SetText(
        Format(Translations::GetTranslation("pes_rewards_list", "Everything you could win here:"), pes->Name));
    dialog.At("Loading").SetActive(true);
    // Shown first: a package already at hand answers at once, and the rows start their tasks here.
    At("..").SetActive(true);
    GameState::AssetManager->GetBundle(pes->RootAssetBundleName, true, {this, &PesRewards::OnBundleLoaded});
}

void PesRewards::OnBundleLoaded(const PackagePtr& package)
{
    if (!package || !currentPes)
        return;
    // The goals are read out in full first, so the package can be given back before any row is
    // built.
    const std::vector<GoalModel> goals = LoadGoals(*package);
    GameState::AssetManager->UnloadBundle(package);
    if (goals.empty())
        return;
    // The mask is stored under the event's own prefix: an Id of "hw_pes3" gives "hw_pes3Goals",
    // the form that PesPrefKeys::ForEvent builds.
    const int mask = PlayerPrefs::GetInt(currentPes->Id + "Goals", 0, true);
    Node& dialog = At("Dialog");
    Node& list = dialog.At("Rewards");
    // Hidden while the rows come, so that showing it again plays their entrance.
    list.SetActive(false);
    int order = 0;
    bool consuming = false;
    for (const GoalModel& goal : goals)
    {
        const std::string kind = ToLower(goal.RewardType);
        const bool owned = HasItem(goal);
        const bool consume = ShouldConsumeInventory(goal, owned, mask);
        const std::string name = Translations::TranslateBoyName(Utilities::GetGirlFromString(goal.RewardAmount));
        std::string text;
        if (kind == "girl")
            text = Format(Translations::GetTranslation("uielement_660", "Event Boy: {0}!"), name);
        else if (GoalRules::IsOutfitReward(kind))
            text = Format(Translations::GetTranslation("uielement_661", "{0}'s {1} Outfit!"), name, goal.RewardType);
        else
            continue;
        // A claimed reward that is still to be fetched already shows as owned. The order grows
        // only with rows that are built, so skipped goals leave no gap in the entrance.
        InitPrefab(list, goal, text, owned || consume, order++);
        consuming = consuming || consume;
        if (consuming)
            VantrelIntegration::ConsumeVantrelInventory();
    }
    // Collected once all rows exist and before the list is shown, so that the entrance includes
    // every new row.
    if (const Ref<OnEnableEffect> entrance = list.Get<OnEnableEffect>())
        entrance->MyEffects = list.GetAllInChildren<OnEnableEffectChild>(true);
    dialog.At("Loading").SetActive(false);
    list.SetActive(true);
}

void PesRewards::InitPrefab(Node& list, const GoalModel& goal, const std::string& text, bool owned, int order)
{
    Node& row = RewardPrefab.Instantiate(list);
    // A character's picture is loaded on its own and may arrive after the row is shown; a reward
    // amount of "Sam" asks for "achievements_sam3". Outfit icons are set at once.
    if (ToLower(goal.RewardType) == "girl")
        StartTask(LoadSpriteAsync("images/achievements", fmt::format("achievements_{}3", ToLower(goal.RewardAmount)),
                                  {&row, [&row](SpritePtr sprite) { row.At<Image>("Icon").SetSprite(sprite); }}));
    else
        row.At<Image>("Icon").SetSprite(Goals::GetRewardIcon(currentPes.get(), goal.RewardType));
    row.At<Label>("Text").SetText(text);
    // The two marks are opposites, so each row shows exactly one of them.
    row.At("Check").SetActive(owned);
    row.At("Disabled").SetActive(!owned);
    // The rows come in one after the other.
    for (const Ref<OnEnableEffectChild>& effect : row.GetAllInChildren<OnEnableEffectChild>(true))
        effect->Offset = RowEntranceStart + RowEntranceStep * static_cast<float>(order);
}

void PesRewards::Update()
{
    // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02
    // seconds turns it by 3.6 degrees.
    if (const Ref<Node> spinner = Find("Dialog/Loading"); spinner && spinner->ActiveSelf())
        spinner->SetRotation(spinner->Rotation() + SpinnerDegreesPerSecond * Clock::DeltaTime());
}

} // namespace heartwick
