#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The player's profile: an avatar to dress, and a summary of lifetime statistics.
class Skills : public Component
{
public:
    // The scene's own, or null.
    static Ref<Skills> Current();
    // The sum of all hobby levels.
    static double SumOfSkills();

    void Init() { LoadState(); }
    void LoadState();
    void StoreState() const;
    void Reset() { UpdateAvatar(); }

    const SpritePtr& Avatar() const { return Gender ? FemaleAvatar : MaleAvatar; }
    void UpdateAvatar();
    void UpdateGender(bool gender);
    void UpdateSelection();
    void UpdateStats();
    void ToggleSummary();
    void ClickSkipReset();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // True for the female avatar.
    bool Gender = true;

    Ref<Button> MaleButton, FemaleButton;
    SpritePtr MaleAvatar, FemaleAvatar;
    Prefab CustomizationPrefab;

private:
    // Something that the avatar can wear: one of several pictures, or none.
    struct Layer
    {
        static constexpr int None = -1;

        std::string_view SaveKey;
        // Where the first pictures sit.
        std::array<Vec2, 4> Positions;
        int Selection = None;
        Ref<Image> Worn{};
        std::vector<SpritePtr> Pictures{};
        std::vector<Ref<Image>> Choices{};
    };

    static void Wear(Layer& layer);
    void InitCustomizationPage();
    void Choose(Layer& layer, int picture);
    void ShowGender();
    void ShowIncome(double income);
    void ShowHearts(std::int64_t hearts);

    Ref<Image> skillAvatar;
    Layer hat{"SkillHat", {{{-527.6f, 175.8f}, {-529, 187.2f}, {-534.2f, 178.4f}, {-596.8f, 148.4f}}}};
    Layer hair{"SkillHair", {{{-526.7f, 116.4f}, {-542.8f, 56}, {-532.8f, 110.2f}, {-537.7f, 90.7f}}}};
    Layer extra{"SkillExtra", {{{-569.9f, -125.7f}, {-547, -39.3f}, {-511.3f, -32}, {-629.1f, -177.2f}}}};
    // Saved games spell the key this way.
    Layer accessory{"SkillAccesory", {{{-538.62f, 62}, {-538.62f, 62}, {-524.38f, 38}, {-532.8f, 33}}}};
};

} // namespace heartwick
