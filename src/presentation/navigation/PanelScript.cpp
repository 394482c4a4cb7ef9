/*
 * Switches the main screen between its panels. Most taps go through Open, which hides everything,
 * shows one panel and colours its button; the store's shortcuts go through it too and then ask the
 * store to turn to a page. What lies outside this class, such as the event's tasks, the
 * achievements and the store's contents, is reached through requests. The order within a tap
 * matters, since HideAll also undoes what was shown before it.
 */
#include "presentation/navigation/PanelScript.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "engine/input/Input.h"
#include "presentation/CastRequests.h"
#include "presentation/navigation/PanelRequests.h"
#include "presentation/navigation/StoreRequests.h"
#include "presentation/screens/MoreMenu.h"
#include "presentation/toasts/Notifications.h"

namespace heartwick
{
namespace
{

using Stage = GuideStage;

// The tabs of the store's three categories.
constexpr int DiamondsPage = 0;
// A page number means something only together with its category: 1 is the event currency under
// Currency, the value bundles under Bundles and the event bundles under Special.
constexpr int EventCurrencyPage = 1;
constexpr int FeaturedBundlesPage = 0;
constexpr int ValueBundlesPage = 1;
constexpr int BasicBundlesPage = 2;
constexpr int TimeBlocksPage = 0;
constexpr int EventBundlesPage = 1;
constexpr int SpeedBoostsPage = 2;
constexpr int TimeSkipsPage = 3;

bool IsStoreOpen()
{
    return TutorialProgress::Stage() >= Stage::AllActive;
}

// Accepts an empty reference, so a scene may leave out a panel that is shown or hidden through
// here.
void SetShown(const Ref<Node>& node, bool shown)
{
    if (node)
        node->SetActive(shown);
}

void RefreshEventPacks()
{
    if (Universe::PES)
        StoreRequests::CheckEventPacks();
}

} // namespace

void PanelScript::Describe(Fields& fields)
{
    fields("JobPanel", JobPanel);
    fields("GirlPanel", GirlPanel);
    fields("HobbyPanel", HobbyPanel);
    fields("SkillPanel", SkillPanel);
    fields("AchievementPanel", AchievementPanel);
    fields("MorePanel", MorePanel);
    fields("StorePanel", StorePanel);
    fields("StarterPack", StarterPack);
    fields("Cellphone", Cellphone);
    fields("GoalsPanel", GoalsPanel);
    fields("ResetPanel", ResetPanel);
    fields("BottomColor", BottomColor);
    fields("BottomSelectedColor", BottomSelectedColor);
}

// Collects the images in the order of the children, because SetBackground turns an index straight
// into a Tab: the image at index 3 belongs to Stats. The children and the enum have to be
// reordered together.
void PanelScript::Awake()
{
    for (const Ref<Node>& button : At("Bottom UI").Children())
        buttonBackgrounds.emplace_back(button->At<Image>("Touch"));
}

void PanelScript::HideAll(bool hideTopBar)
{
    if (StarterPack)
        SetShown(StarterPack->Find("Button"), false);
    for (const Ref<Node>& panel : {Cellphone, JobPanel, GirlPanel, HobbyPanel, SkillPanel, AchievementPanel, MorePanel,
                                   StorePanel, GoalsPanel, ResetPanel})
        SetShown(panel, false);
    // Comes before the caller shows its own panel, so ClickLTE can open the event's tasks after it
    // without having them hidden again.
    PanelRequests::HideEventTasks();
    At("Top UI BG").SetActive(!hideTopBar);
    At("Top UI").SetActive(!hideTopBar);
    Input::ClearSelection();

    // Every switch is a new chance for an offer to appear.
    StoreRequests::OfferPromotions();
}

void PanelScript::SetBackground(Tab selected)
{
    for (std::size_t i = 0; i < buttonBackgrounds.size(); ++i)
        buttonBackgrounds[i]->SetColor(static_cast<Tab>(i) == selected ? BottomSelectedColor : BottomColor);
}

void PanelScript::ShowTabDot(std::string_view tab, bool shown)
{
    // A call that comes too early is dropped, not kept for later. The path for "JobsBTN" is
    // "Bottom UI/JobsBTN/Notification", and a tab without such a node is passed over.
    const Ref<GameState> hub = GameState::currentState;
    if (!GameState::FirstInitDone() || !hub)
        return;
    if (const Ref<Node> dot = hub->Find(fmt::format("Bottom UI/{}/Notification", tab)))
        dot->SetActive(shown);
}

// Clears the dot as the player leaves the jobs, since whatever set it meanwhile was in view. It
// has to run before Open, which hides the job panel and would make this test fail.
void PanelScript::HideJobsNotification()
{
    if (JobPanel->ActiveInHierarchy())
        ShowTabDot("JobsBTN", false);
}

void PanelScript::Open(const Ref<Node>& panel, Tab tab)
{
    // Only the phone takes the top bar away here; any other tab brings it back.
    HideAll(tab == Tab::Phone);
    SetShown(panel, true);
    SetBackground(tab);
}

void PanelScript::LoadStartupScreen()
{
    HideAll(false);
    // Before the tutorial has begun, all the panels stay hidden.
    if (!TutorialProgress::Saved().HasBegun())
        return;
    GirlPanel->SetActive(true);
    SetShown(StarterPack, true);
}

void PanelScript::ClickGirl()
{
    OnGirlsTapped.Invoke();
    // The panel is open already, so only what lies over it is cleared. HideAll does not run, and
    // no new chance for promotions arises.
    if (GirlPanel->ActiveInHierarchy())
    {
        MorePanel->SetActive(false);
        CastRequests::HideInteractions();
        return SetBackground(Tab::Girls);
    }

    // The tap has been announced by now, so the guide hears of it even though the panel stays
    // shut.
    if (TutorialProgress::Stage() == Stage::JobsActive)
        return;
    OnGirlsOpening.Invoke();
    HideJobsNotification();
    Open(GirlPanel, Tab::Girls);
    CastRequests::ShowChosen();
    CastRequests::HideInteractions();
    if (Universe::Rules().HasGuide && TutorialProgress::Stage() == Stage::GirlsActive)
        Notifications::AddNotification(Notifications::NotificationType::Message, "You met your first boy!",
                                       "uielement_562");
}

void PanelScript::ClickJob()
{
    OnJobsTapped.Invoke();
    // A dot that appeared while the panel was open stays until the player leaves for another tab.
    if (JobPanel->ActiveInHierarchy())
        return;
    ShowTabDot("JobsBTN", false);
    Open(JobPanel, Tab::Jobs);
}

void PanelScript::ClickHobby()
{
    HideJobsNotification();
    OnHobbiesTapped.Invoke();
    ShowTabDot("HobbyBTN", false);
    Open(HobbyPanel, Tab::Hobbies);
}

void PanelScript::ClickSkill()
{
    HideJobsNotification();
    Open(SkillPanel, Tab::Stats);
    PanelRequests::ShowSkills(*SkillPanel);
    // Has to follow Open, which hides the achievements along with the other panels.
    AchievementPanel->SetActive(true);
    PanelRequests::ShowAchievements();
}

void PanelScript::ClickAchievement()
{
    HideJobsNotification();
    Open(AchievementPanel, Tab::Stats);
    // The achievements lie inside the stats panel, and would not show without it.
    SkillPanel->SetActive(true);
    PanelRequests::ShowAchievements();
}

void PanelScript::ClickReset()
{
    Open(ResetPanel, Tab::Reset);
}

void PanelScript::ClickGoals()
{
    Open(GoalsPanel, Tab::Goals);
}

void PanelScript::ClickTexts()
{
    if (Cellphone && !Cellphone->ActiveSelf())
        Open(Cellphone, Tab::Phone);
}

// Does without Open, as the event's tasks are no panel of this class and are shown by request.
void PanelScript::ClickLTE()
{
    HideAll(true);
    PanelRequests::OpenEventTasks();
    SetBackground(Tab::Event);
}

// Works as a switch laid over the current panel: a second tap closes it, and neither the other
// panels nor the highlight change.
void PanelScript::ClickMore()
{
    if (MorePanel->ActiveSelf())
        return MorePanel->SetActive(false);
    MoreMenu::RefreshMobileButtons();
    MorePanel->SetActive(true);
    MorePanel->At("Memory Album Panel").SetActive(Universe::Rules().HasAlbum);
}

void PanelScript::ClickStore()
{
    if (!IsStoreOpen())
        return;
    HideJobsNotification();
    Open(StorePanel, Tab::Store);
    RefreshEventPacks();
}

// Tests no tutorial stage itself, so a caller that has to wait for the store checks IsStoreOpen
// first. The tab says which button lights up, not which page opens.
void PanelScript::OpenStorePage(StoreCategories category, int page, Tab tab)
{
    Open(StorePanel, tab);
    StoreRequests::TurnTo(category, page);
}

void PanelScript::OpenRefreshedBundles(int page)
{
    Open(StorePanel, Tab::Goals);
    StoreRequests::Redraw();
    StoreRequests::TurnTo(StoreCategories::Bundles, page);
}

void PanelScript::ClickHardCurrency()
{
    if (Universe::Rules().PaysInEventCurrency)
        ClickPESCurrency();
    else
        ClickDiamonds();
}

void PanelScript::ClickDiamonds()
{
    if (!IsStoreOpen())
        return;
    OpenStorePage(StoreCategories::Currency, DiamondsPage, Tab::Store);
    SetShown(Find("Popups/Summer Status"), false);
}

void PanelScript::ClickPESCurrency()
{
    OpenStorePage(StoreCategories::Currency, EventCurrencyPage, Tab::Store);
}

void PanelScript::ClickPESBundles()
{
    RefreshEventPacks();
    OpenStorePage(StoreCategories::Special, EventBundlesPage, Tab::Store);
}

// The shortcuts from here on take the highlight off the store's own button: they pass it to the goals' place.
void PanelScript::ClickTimeblocks()
{
    OpenStorePage(StoreCategories::Special, TimeBlocksPage, Tab::Goals);
}

void PanelScript::ClickSpeedBoosts()
{
    OpenStorePage(StoreCategories::Special, SpeedBoostsPage, Tab::Goals);
}

void PanelScript::ClickTimeSkips()
{
    OpenStorePage(StoreCategories::Special, TimeSkipsPage, Tab::Goals);
}

void PanelScript::ClickLTEBundles()
{
    OpenStorePage(StoreCategories::Bundles, FeaturedBundlesPage, Tab::Goals);
}

void PanelScript::ClickPhoneBundles()
{
    ClickLTEBundles();
}

void PanelScript::ClickValueBundles()
{
    OpenStorePage(StoreCategories::Bundles, ValueBundlesPage, Tab::Goals);
}

// Leads to the same page as ClickValueBundles, but waits until the store is open to the player and
// has it redraw before the page is turned.
void PanelScript::ClickBundles()
{
    if (IsStoreOpen())
        OpenRefreshedBundles(ValueBundlesPage);
}

void PanelScript::ClickBasicBundles()
{
    OpenRefreshedBundles(BasicBundlesPage);
}

// The store has to stand on the page before it can scroll there, so the page is turned first.
void PanelScript::ClickFullVA()
{
    ClickValueBundles();
    StoreRequests::ScrollToBundle("Voice", false, "Regular Bundles");
}

// Turns to no page, so the store shows whatever category it stood on.
void PanelScript::ClickOutfits()
{
    if (IsStoreOpen())
        Open(StorePanel, Tab::Goals);
}

} // namespace heartwick
