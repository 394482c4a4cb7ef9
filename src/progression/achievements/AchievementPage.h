#pragma once

#include "core/Prelude.h"
#include "engine/storage/Package.h"

namespace heartwick
{

class Achievements;
struct Achievement;
struct AchievementCategory;

// Shows the Achievements of its node: a row for each category, whose arrows step through the tiers.
class AchievementPage : public Component
{
public:
    // Fetches the icons. The rows are built when the page first shows, or at once when asked.
    void Init(bool buildAchievements);
    // Brings the rows and the counts up to date.
    void UpdateColor();
    void DestroyRows();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    ~AchievementPage() override;

    Prefab GirlAchievementPrefab;
    // The tint of a row whose tier is still to be earned.
    Color UnlockedAchievement;
    Ref<Label> UnlockedCount, Countdown;
    Ref<Image> TimeBlockProgress;

private:
    // A row, and what it shows.
    struct CategoryMapping
    {
        Ref<Node> Row;
        int CategoryId = 0;
        int Selection = 0;
        bool Achieved = false;
        float PercentComplete = -1;
        std::string IconName{};
    };

    const Achievements& Model() const;
    const Achievement& ShownTier(const CategoryMapping& row) const;
    void OnIconsLoaded(PackagePtr icons);
    void BuildAchievements();
    void BuildRow(int categoryId);
    void ChangeSelection(std::size_t rowIndex, int delta);
    void UpdateAchievementPrefab(CategoryMapping& row);
    void UpdateProgress(CategoryMapping& row);
    void UpdateIcon(CategoryMapping& row);
    void UpdateAchievementLabels();
    void UpdateAchievementText();
    float GetPercentComplete(const Achievement& tier) const;
    SpritePtr GetAchievementSprite(std::string_view name) const;

    PackagePtr iconBundle;
    bool iconsRequested = false;
    // Also true when they could not be had: the rows then go without.
    bool iconsSettled = false;
    bool initialBuildPending = false;
    std::vector<CategoryMapping> rows;
};

} // namespace heartwick
