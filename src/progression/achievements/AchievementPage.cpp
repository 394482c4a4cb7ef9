/*
 * Shows a scrolling page with one row for each achievement category, where arrows step through the
 * category's tiers. The tiers and their earned state come from the Achievements component on the
 * same node; a row keeps just its category, its selected tier and what it last displayed. Init
 * requests the icon bundle, and no row is built until that request has been answered. From then on
 * UpdateColor builds missing rows and refreshes existing ones, while a change of language rewrites
 * their texts.
 */
#include "progression/achievements/AchievementPage.h"

#include "content/packages/AssetBundleManager.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/sound/Audio.h"
#include "progression/achievements/Achievements.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

#include <numeric>

namespace heartwick
{

using Translations::GetTranslation;

namespace
{

using Type = AchievementModel::AchievementType;

// The parallel events' category has an icon for each event. It is known by its position, and by its first id.
constexpr int EventsCategory = 61;
constexpr short FirstEventAchievement = 777;
// Indexed by the tier's position in the category, so the order must follow that of the tiers.
constexpr std::string_view EventIcons[] = {"murdermystery", "foodfestival", "butleracademy", "duvudizod"};

// The groups of rows, from the top of the page.
enum class Group
{
    // BuildAchievements sorts by these values, so moving an enumerator moves its rows on the page.
    Boys,
    Jobs,
    Hobbies,
    AllHobbies,
    Participation,
    Totals,
    DateScenes
};

// The first tier speaks for its whole category. Whatever no other case claims, such as TotalBoys,
// falls into Totals.
Group GroupOf(const AchievementCategory& category)
{
    switch (category.First().Requirement)
    {
    case Type::BoyLevel:
        return Group::Boys;
    case Type::JobLevel:
        return Group::Jobs;
    case Type::HobbyLevel:
        return Group::Hobbies;
    case Type::DateDLC:
        return Group::DateScenes;
    default:
        if (category.Name == AchievementModel::AllHobbies)
            return Group::AllHobbies;
        return category.Name == AchievementModel::Participation ? Group::Participation : Group::Totals;
    }
}

// The character's name, then 1 to 3 for his stage of growth or 4 for his silhouette.
std::string BoyIconName(int boyId)
{
    const GirlName name = GirlNameOfId(boyId);
    // A locked character gets 4; an unlocked one gets his stage, counted from 0, plus 1.
    const int stage = Girls::IsUnlocked(boyId) ? static_cast<int>(StageAtLove(Girl::GetLove(name))) + 1 : 4;
    return Utilities::ToFriendlyString(name) + std::to_string(stage);
}

std::string IconName(const Achievement& tier, int categoryId)
{
    // Tiers past the end of the icon list fall through to the general rules.
    if (categoryId == EventsCategory && tier.Index < std::ssize(EventIcons))
        return std::string(EventIcons[tier.Index]);
    switch (tier.Data->Requirement)
    {
    case Type::HobbyLevel:
    case Type::JobLevel:
        return tier.SpriteName();
    case Type::BoyLevel:
        return BoyIconName(tier.Data->Target);
    default:
        // Reached by the events' category when it stands at another position: its tiers then share
        // the first icon.
        return tier.SaveID == FirstEventAchievement ? std::string(EventIcons[0]) : tier.Data->Category;
    }
}

std::string RewardText(int diamonds)
{
    return diamonds == 1 ? GetTranslation("uielement_557", "1 Diamond")
                         : Format(GetTranslation("uielement_502", "{0} Diamonds"), diamonds);
}

} // namespace

AchievementPage::~AchievementPage()
{
    // The asset manager may already be gone when the page is destroyed.
    if (GameState::AssetManager)
        GameState::AssetManager->UnloadBundle(iconBundle);
}

void AchievementPage::Describe(Fields& fields)
{
    fields("GirlAchievementPrefab", GirlAchievementPrefab);
    fields("UnlockedAchievement", UnlockedAchievement);
    fields("UnlockedCount", UnlockedCount);
    fields("Countdown", Countdown);
    fields("TimeBlockProgress", TimeBlockProgress);
}

void AchievementPage::OnEnable()
{
    // Brings the rows up to date with what was earned while the page was hidden. Before the icons
    // are settled it does nothing.
    UpdateColor();
    Translations::CurrentLanguage.AddListener(this, [this](int) { UpdateAchievementText(); });
}

void AchievementPage::Start()
{
    if (!Model().IsInitialized() && GameState::UniverseReady.Value())
        Get<Achievements>()->Init(true);
}

void AchievementPage::OnDisable()
{
    Translations::CurrentLanguage.RemoveListeners(this);
}

const Achievements& AchievementPage::Model() const
{
    return *Get<Achievements>();
}

// The reference points into the model's own vectors, so it must not be kept across a rebuild of
// the categories.
const Achievement& AchievementPage::ShownTier(const CategoryMapping& row) const
{
    return Model().AchievementCategories[row.CategoryId].Tiers[row.Selection];
}

// The first call only requests the bundle and leaves the building to OnIconsLoaded. Later calls
// never request it again, and refresh the page at once if asked to build.
void AchievementPage::Init(bool buildAchievements)
{
    initialBuildPending = buildAchievements;
    if (!std::exchange(iconsRequested, true))
        GameState::AssetManager->GetBundle("images/achievements", false, {this, &AchievementPage::OnIconsLoaded});
    else if (buildAchievements)
        UpdateColor();
}

void AchievementPage::OnIconsLoaded(PackagePtr icons)
{
    iconBundle = std::move(icons);
    // Set even when no bundle arrived, so that a failed download still gives a page, without
    // icons.
    iconsSettled = true;
    // A download that failed may succeed later, when the rows stand without their icons.
    DestroyRows();
    // A hidden page with no build pending is left empty until OnEnable fills it.
    if (initialBuildPending || IsActiveAndEnabled())
        UpdateColor();
}

void AchievementPage::UpdateColor()
{
    if (!iconsSettled)
        return;
    if (rows.empty())
        BuildAchievements();
    for (CategoryMapping& row : rows)
    {
        // The full rewrite is kept for rows whose earned state has changed. Progress and icon can
        // change without that, for instance when a character reaches a new stage, so they are
        // checked every time.
        if (row.Achieved != Model().IsAchieved(ShownTier(row)))
            UpdateAchievementPrefab(row);
        UpdateProgress(row);
        UpdateIcon(row);
    }
    UpdateAchievementLabels();
}

void AchievementPage::UpdateAchievementText()
{
    for (CategoryMapping& row : rows)
        UpdateAchievementPrefab(row);
    UpdateAchievementLabels();
}

// Rows are removed all together and never singly, because the arrows' listeners hold positions in
// this vector.
void AchievementPage::DestroyRows()
{
    for (const CategoryMapping& row : rows)
        row.Row->DestroyNow();
    rows.clear();
}

void AchievementPage::BuildAchievements()
{
    const std::vector<AchievementCategory>& categories = Model().AchievementCategories;
    std::vector<int> order(categories.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps the model's order inside a group: with a total at 0 and boys at 1 and
    // 2, the rows become 1, 2, 0. A row's position is therefore not its category id.
    std::ranges::stable_sort(order, {}, [&](int id) { return GroupOf(categories[id]); });
    for (const int id : order)
        BuildRow(id);
}

void AchievementPage::BuildRow(int categoryId)
{
    Node& node = GirlAchievementPrefab.Instantiate(At("Scroll View/Content Panel"));
    node.SetName(std::to_string(categoryId));
    // This is the position that emplace_back fills below. The listeners capture it instead of a
    // reference, which would dangle when the vector grows.
    const std::size_t index = rows.size();
    node.At<Button>("Left Arrow").OnClick.AddListener(this, [this, index] { ChangeSelection(index, -1); });
    node.At<Button>("Right Arrow").OnClick.AddListener(this, [this, index] { ChangeSelection(index, 1); });

    // A row opens on the tier to be earned next, or else on its last.
    CategoryMapping row{node, categoryId};
    // With three tiers and the first two earned, the row opens on index 2, and it stays there when
    // all three are earned.
    const auto lastTier = std::ssize(Model().AchievementCategories[categoryId].Tiers) - 1;
    while (row.Selection < lastTier && Model().IsAchieved(ShownTier(row)))
        ++row.Selection;
    UpdateAchievementPrefab(rows.emplace_back(row));
}

void AchievementPage::ChangeSelection(std::size_t rowIndex, int delta)
{
    Audio::Current()->PlayOnce(AudioFile::HoverSelect);
    CategoryMapping& row = rows[rowIndex];
    const int tiers = static_cast<int>(Model().AchievementCategories[row.CategoryId].Tiers.size());
    // The arrows stop at both ends and don't wrap around.
    row.Selection = std::clamp(row.Selection + delta, 0, tiers - 1);
    UpdateAchievementPrefab(row);
}

// Rewrites the whole row for its selected tier and records the earned state that UpdateColor
// compares against later.
void AchievementPage::UpdateAchievementPrefab(CategoryMapping& row)
{
    const Achievement& tier = ShownTier(row);
    const Node& node = *row.Row;
    row.Achieved = Model().IsAchieved(tier);
    node.Get<Image>()->SetColor(row.Achieved ? Color::White() : UnlockedAchievement);
    node.At<Image>("Icon").SetAlpha(row.Achieved ? 1 : 0.5f);
    node.At<Image>("Reward").SetAlpha(row.Achieved ? 0.8f : 0.2f);
    node.At("Check").SetActive(row.Achieved);

    node.At<Label>("Title").SetText(Translations::TranslateAchievement(tier.Data->Id, tier.Title()));
    node.At<Label>("Text").SetText(Translations::GetTranslatedAchievementDescription(tier.Data->Id, tier.Text()));
    node.At<Label>("Index Text")
        .SetText(Format("{0}/{1}", row.Selection + 1, Model().AchievementCategories[row.CategoryId].Tiers.size()));
    node.At("Reward").SetActive(tier.Diamonds() > 0);
    node.At<Label>("Reward/Text").SetText(RewardText(tier.Diamonds()));
    UpdateProgress(row);
    UpdateIcon(row);
}

// A tier that is earned, or that cannot be measured, counts as whole and so shows no bar.
float AchievementPage::GetPercentComplete(const Achievement& tier) const
{
    // An unearned tier of value 120 with 30 reached gives 0.25 and the text "25%" with two
    // decimals. A value that is reached but not yet recorded is clamped to 1, which hides the bar
    // as well.
    const std::optional<double> current = Model().IsAchieved(tier) ? std::nullopt : tier.CurrentValue();
    return current ? Clamp01(ToFloat(*current / tier.Data->Value)) : 1;
}

void AchievementPage::UpdateProgress(CategoryMapping& row)
{
    const float share = GetPercentComplete(ShownTier(row));
    // Stores the new share and compares it with the old one in one step; nodes are touched only
    // after a change.
    if (share == std::exchange(row.PercentComplete, share))
        return;
    Node& bar = row.Row->At("Progress Background");
    bar.SetActive(share < 1);
    bar.At<Image>("ProgressBar").SetFillAmount(share);
    bar.At<Label>("Progress Text").SetText(FormatFixed(share * 100, 2, Translations::CultureContext) + "%");
}

void AchievementPage::UpdateIcon(CategoryMapping& row)
{
    const std::string name = IconName(ShownTier(row), row.CategoryId);
    // The name is remembered even when there is no bundle to load from, so icons that arrive later
    // need fresh rows to appear.
    if (name != std::exchange(row.IconName, name))
        row.Row->At<Image>("Icon").SetSprite(GetAchievementSprite(name));
}

SpritePtr AchievementPage::GetAchievementSprite(std::string_view name) const
{
    // The category "Lifetime Earnings" is looked up as "achievements_lifetimeearnings". Without a
    // bundle the icon is null.
    return iconBundle ? iconBundle->LoadSprite("achievements_" + ToLower(ReplaceAll(name, " ", ""))) : nullptr;
}

void AchievementPage::UpdateAchievementLabels()
{
    // Tiers that need an extra character count towards the total only once he is unlocked, so the
    // total can grow during play.
    const auto withinReach = std::ranges::count_if(Model().AllAchievements, [](const Achievement* tier) {
        const std::optional<int> boy = tier->ComesWithBoy();
        return !boy || Girls::IsUnlocked(*boy);
    });
    const int count = Model().AchievementCount();
    // At 5 achievements for a block, 13 earned leave 3 towards the next one and fill the bar to
    // 0.6. The text has its 5 written in, so a change of the constant needs a change of the text
    // and its translations.
    const int towardsBlock = count % GameState::AchievementsPerTimeBlock;
    UnlockedCount->SetText(Format(GetTranslation("uielement_160", "{0} of {1} unlocked"), count, withinReach));
    Countdown->SetText(
        Format(GetTranslation("uielement_399", "{0} / 5 achievements towards +1 Time Block unlock"), towardsBlock));
    // The cast comes before the division, which in integers would always give 0.
    TimeBlockProgress->SetFillAmount(static_cast<float>(towardsBlock) / GameState::AchievementsPerTimeBlock);
}

} // namespace heartwick
