/*
 * Turns the achievement table into categories of tiers, tests the tiers against the state of play,
 * pays for the earned ones and saves the result. A tier counts as achieved once its address is
 * gone from ActiveAchievementsHash, and the count, the saved bits and the time blocks all derive
 * from the active lists. InitInternal fills these lists, and UpdateAchievements then does the
 * recurring work, down to the page and the platform's own list.
 */
#include "progression/achievements/Achievements.h"

#include "content/telemetry/AnalyticsManager.h"
#include "core/data/GirlName.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/save/PlayerPrefs.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/DialogQueue.h"
#include "presentation/toasts/Notifications.h"
#include "progression/achievements/AchievementPage.h"

namespace heartwick
{

Ref<Achievements> Achievements::Current()
{
    return TheOnly<Achievements>("Stats/Achievements");
}

using Translations::GetTranslation;

namespace
{

// It is never shown, counted or saved.
constexpr short RetiredAchievement = 73;
constexpr float PrestigePerAchievement = 0.05f;

std::vector<AchievementCategory> BuildCategories()
{
    std::vector<short> ids = Universe::Achievements.Keys();
    std::erase(ids, RetiredAchievement);
    std::ranges::sort(ids);

    std::vector<AchievementCategory> categories;
    for (const short id : ids)
    {
        const AchievementModel& model = Universe::Achievements[id];
        auto category = std::ranges::find(categories, model.Category, &AchievementCategory::Name);
        if (category == categories.end())
            category = categories.insert(category, {model.Category, {}});
        std::vector<Achievement>& tiers = category->Tiers;
        // The ids are in ascending order, so the lowest of a category becomes the SaveID of all
        // its tiers. Ids 4, 7 and 9 in one category all get SaveID 4, with indexes 0, 1 and 2. A
        // new id below 4 would change the SaveID of the whole category.
        tiers.push_back({&model, tiers.empty() ? id : tiers.front().SaveID, static_cast<int>(tiers.size())});
    }
    return categories;
}

void ShowRewardPopup(const AchievementModel& tier)
{
    const Ref<Node> popup = GameState::currentState->FindChild("Popups/Affection Milestone");
    if (!popup)
        return;

    std::string title = GetTranslation("ui_achievement_earned", "You earned an achievement!");
    if (tier.Requirement == AchievementModel::AchievementType::BoyLevel)
        title = Format(GetTranslation("uielement_525", "You reached the next stage with {0}"),
                       Utilities::ToFriendlyString(GirlNameOfId(tier.Target)));
    popup->At<Label>("Top Text").SetText(title);
    popup->At<Label>("Bottom Text")
        .SetText(tier.Reward == 1 ? GetTranslation("uielement_362", "You earned 1 diamond!")
                                  : Format(GetTranslation("uielement_231", "You earned {0} diamonds!"), tier.Reward));
    popup->At("Icon").SetActive(false);
    popup->At("+1 Diamond").SetActive(true);
    DialogQueue::Open(*popup, DialogTurn::Reward);
}

} // namespace

void Achievements::Init(bool buildAchievements)
{
    if (!Universe::Rules().HasAchievements)
        return;
    InitInternal();
    // The tiers must exist by now, because the page may build its rows from them at once.
    if (const Ref<AchievementPage> page = Get<AchievementPage>())
        page->Init(buildAchievements);
}

void Achievements::Rebuild()
{
    Init(false);
}

void Achievements::InitInternal()
{
    // The lists hold addresses of tiers inside AchievementCategories, so they are emptied before
    // the assignment below replaces those tiers.
    Clear();
    initialized = true;
    AchievementCategories = BuildCategories();
    for (const AchievementCategory& category : AchievementCategories)
        for (const Achievement& tier : category.Tiers)
            AddAchievement(tier);

    UpdateAchievements();
    // What is already deserved is paid in the first frame of play.
    GameState::UniverseReady.RemoveListeners(this);
    // Removing the old listener first keeps repeated rebuilds from stacking copies. A false value
    // leaves an update that is already requested in place.
    GameState::UniverseReady.AddLateListener(this, [](bool ready) { GameState::UpdateAchievements |= ready; });
}

void Achievements::Clear()
{
    initialized = false;
    if (const Ref<AchievementPage> page = Get<AchievementPage>())
        page->DestroyRows();
    AllAchievements.clear();
    ActiveAchievements.clear();
    ActiveAchievementsHash.clear();
    AchievementCategories.clear();
}

void Achievements::AddAchievement(const Achievement& tier)
{
    AllAchievements.push_back(&tier);
    if (tier.Complete())
        return;
    ActiveAchievements.push_back(&tier);
    ActiveAchievementsHash.insert(&tier);
}

void Achievements::UpdateAchievements(bool /*fullUpdate*/)
{
    if (!initialized)
        return;
    // A reward paid before the saved game has loaded would be overwritten by it.
    if (GameState::UniverseReady.Value())
        for (const AchievementCategory& category : AchievementCategories)
            CheckCategory(category);

    if (const Ref<AchievementPage> page = Get<AchievementPage>(); page && page->IsActiveAndEnabled())
        page->UpdateColor();
    UpdateTimeSlots();
    CheckPlatformAchievements();
}

void Achievements::CheckCategory(const AchievementCategory& category)
{
    // Outside Participation the loop ends at the first open tier, earned just now or not, so a
    // call completes at most one. With tier 0 done and tiers 1 and 2 both deserved, this call pays
    // tier 1 and the next pays tier 2.
    for (const Achievement& tier : category.Tiers)
    {
        if (IsAchieved(tier))
            continue;
        if (tier.Check())
            Earn(tier);
        // Taking part in one event does not depend on another; everywhere else the tiers come one at a time.
        if (category.Name != AchievementModel::Participation)
            return;
    }
}

void Achievements::Earn(const Achievement& tier)
{
    MarkAchieved(tier);
    if (tier.Diamonds() > 0)
    {
        ShowRewardPopup(*tier.Data);
        Utilities::AwardDiamondsPlayerInitiated(tier.Diamonds(), "achievement", Format("ach_{0}", tier.Data->Id));
    }
    AnalyticsManager::OnAchievementUnlocked(tier.Data->Id);
    AnalyticsManager::TrackPlayerState();
}

void Achievements::ForceAchievement(const Achievement* tier)
{
    // The lookup compares addresses only, so null is turned away before anything is dereferenced.
    // Unlike Earn, this path opens no reward popup and sends no analytics.
    if (!Universe::Rules().HasAchievements || !ActiveAchievementsHash.contains(tier))
        return;
    MarkAchieved(*tier);
    if (tier->Diamonds() > 0)
        Utilities::AwardDiamonds(tier->Diamonds());
}

void Achievements::MarkAchieved(const Achievement& tier)
{
    Notifications::AddNotification(tier.Title(), tier.Data->Id);
    std::erase(ActiveAchievements, &tier);
    ActiveAchievementsHash.erase(&tier);
    ReactiveProperty<float>& pending = GameState::currentState->PendingPrestige;
    // At 0.05 each, twenty achievements add 1 to the pending prestige.
    pending.Set(pending.Value() + PrestigePerAchievement);
    // StoreState reads the active lists, so it has to follow both erasures, or this tier would be
    // saved as open.
    StoreState();
}

void Achievements::StoreState() const
{
    // With no tiers, as after Clear, going on would overwrite the saved count with 0.
    if (AllAchievements.empty())
        return;
    for (const AchievementCategory& category : AchievementCategories)
    {
        int bits = 0;
        // One integer holds a whole category, a bit for each tier: with tiers 0 and 2 achieved and
        // tier 1 open, it is 1 + 4 = 5.
        for (const Achievement& tier : category.Tiers)
            bits |= IsAchieved(tier) ? Bit32(tier.Index) : 0;
        PlayerPrefs::SetInt(category.Tiers.front().SaveKey(), bits);
    }
    PlayerPrefs::SetInt("AchievementCount", AchievementCount());
}

void Achievements::UpdateTimeSlots() const
{
    // The division drops the remainder: if a block took 10 achievements, 19 would give one extra
    // block and 20 would give two.
    const int slots = GameState::initialTimeBlocks + AchievementCount() / GameState::AchievementsPerTimeBlock;
    if (FreeTime::TimeSlots() < slots)
    {
        Notifications::AddAchievement();
        PlayerPrefs::SetInt("AchievementCount", AchievementCount());
    }
    FreeTime::SetTimeSlots(slots);
}

} // namespace heartwick
