#pragma once

#include "core/Prelude.h"
#include "presentation/navigation/StoreCategory.h"

namespace heartwick
{

// The main screen's navigation. Each Click operation is the one way to a panel: it hides the others, shows its own and
// highlights a button of the bottom bar. Some do nothing until the tutorial has come far enough.
class PanelScript : public Component
{
public:
    Ref<Node> JobPanel;
    Ref<Node> GirlPanel;
    Ref<Node> HobbyPanel;
    Ref<Node> SkillPanel;
    Ref<Node> AchievementPanel;
    Ref<Node> MorePanel;
    Ref<Node> StorePanel;
    Ref<Node> StarterPack;
    Ref<Node> Cellphone;
    Ref<Node> GoalsPanel;
    Ref<Node> ResetPanel;
    Color BottomColor;
    Color BottomSelectedColor;

    // The taps on the bottom tabs that the guide follows (tutorial/GuideCues.cpp). The characters' tab tells twice:
    // when tapped, and once more as it opens.
    static inline Event<> OnGirlsTapped;
    static inline Event<> OnGirlsOpening;
    static inline Event<> OnJobsTapped;
    static inline Event<> OnHobbiesTapped;

    // The dot on a tab of the bottom bar, such as "JobsBTN", that says something new waits behind it. The first
    // start-up shows none.
    static void ShowTabDot(std::string_view tab, bool shown);

    void LoadStartupScreen();
    void ClickGirl();
    void ClickJob();
    void ClickHobby();
    void ClickSkill();
    void ClickAchievement();
    void ClickReset();
    void ClickGoals();
    void ClickTexts();
    void ClickLTE();
    void ClickMore();

    void ClickStore();
    void ClickHardCurrency();
    void ClickDiamonds();
    void ClickPESCurrency();
    void ClickPESBundles();
    void ClickTimeblocks();
    void ClickSpeedBoosts();
    void ClickTimeSkips();
    void ClickLTEBundles();
    void ClickPhoneBundles();
    void ClickValueBundles();
    void ClickBundles();
    void ClickBasicBundles();
    void ClickFullVA();
    void ClickOutfits();

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    // The children of "Bottom UI", in order.
    enum class Tab
    {
        Girls,
        Jobs,
        Hobbies,
        Stats,
        Reset,
        Goals,
        Store,
        Phone,
        Event
    };

    void HideAll(bool hideTopBar);
    void SetBackground(Tab selected);
    void HideJobsNotification();
    void Open(const Ref<Node>& panel, Tab tab);
    void OpenStorePage(StoreCategories category, int page, Tab tab);
    void OpenRefreshedBundles(int page);

    std::vector<Ref<Image>> buttonBackgrounds;
};

} // namespace heartwick
