/*
 * Carries a chapter on from step to step. NextButton raises introState, and RunStep looks the
 * number up in a table that pairs steps with methods; a step without an entry only speaks. Steps
 * that send the player elsewhere show a dot on a tab or on the first row of a list, and a later
 * step or a tap handler takes it away. Steps that end a chapter call OnClose, and several also
 * move the saved tutorial state on or open up more of the game.
 */
#include "tutorial/IntroScreen.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "engine/ui/Canvas.h"
#include "presentation/navigation/BackButtonController.h"
#include "presentation/navigation/BackButtonView.h"
#include "presentation/navigation/PanelScript.h"
#include "presentation/navigation/StoreRequests.h"
#include "presentation/screens/SafeArea.h"
#include "progression/events/TaskManager.h"
#include "romance/character/Girl.h"
#include "romance/character/Preregistration.h"
#include "romance/screen/Girls.h"
#include "services/attribution/EventForwarders.h"
#include "tutorial/GuideStep.h"
#include "tutorial/IntroProvider.h"

namespace heartwick
{
namespace
{

constexpr std::string_view FrontLayer = "Front UI";
constexpr const char* RaisedBarBackground = "Bottom UI BG Intro";

PanelScript& Panels()
{
    return GameState::currentState->At<PanelScript>(".");
}

} // namespace

// The next step is reached by adding one, so the steps of a chapter must have consecutive numbers.
void IntroScreen::NextButton()
{
    ++introState;
    // Alternates between two poses. Any sprite other than faery1, such as the faery3 of the gift
    // chapter, changes to faery1.
    faery->SetSprite(faery->GetSprite() == faery1 ? faery2 : faery1);
    RunStep();
}

void IntroScreen::RunStep()
{
    // An entry replaces the default of speaking, so an action that should also say its line calls
    // UpdateZivi itself. The first match wins, so a second entry for the same step would never
    // run.
    static constexpr std::pair<int, void (IntroScreen::*)()> actions[]{
        {GuideStep::OfferGirlsButton, &IntroScreen::OfferGirlsButton},
        {GuideStep::MeetFirstBoy, &IntroScreen::MeetFirstBoy},
        {GuideStep::OpenJobs, &IntroScreen::OpenJobs},
        {GuideStep::FirstBoyEnd, &IntroScreen::OnClose},
        {GuideStep::PointAtFirstJob, &IntroScreen::PointAtFirstJob},
        {GuideStep::PointBackAtGirls, &IntroScreen::PointBackAtGirls},
        {GuideStep::AwaitReturnToGirls, &IntroScreen::AwaitReturnToGirls},
        {GuideStep::OpenInteractions, &IntroScreen::OpenInteractions},
        {GuideStep::OpenEverything, &IntroScreen::OpenEverything},
        {GuideStep::OpenHobbies, &IntroScreen::OpenHobbies},
        {GuideStep::PointAtFreeTime, &IntroScreen::PointAtFreeTime},
        {GuideStep::PointAtFirstHobby, &IntroScreen::PointAtFirstHobby},
        {GuideStep::ShowResetPage, &IntroScreen::ShowResetPage},
        {GuideStep::PrestigeEnd, &IntroScreen::OnClose},
        {GuideStep::ThanksEnd, &IntroScreen::OnClose},
        {GuideStep::PointAtStore, &IntroScreen::PointAtStore},
        {GuideStep::TimeBlockStoreEnd, &IntroScreen::OnClose},
        {GuideStep::TimeBlockGiftTakenEnd, &IntroScreen::OnClose},
        {GuideStep::PrestigeReminderEnd, &IntroScreen::OnClose},
        {GuideStep::EventTutorial, &IntroScreen::ProcessNextTutorialStep},
        {GuideStep::EventTutorialNext, &IntroScreen::ProcessNextTutorialStep},
    };
    for (const auto& [step, action] : actions)
        if (step == introState)
            return (this->*action)();
    // A chapter's first step spoke as the chapter began; the others without an action speak now.
    if (GuideStep::IsInsideChapter(introState))
        UpdateZivi();
}

// The player goes on with the bottom bar's own button, so the bar is lifted above the dialogue.
void IntroScreen::OfferGirlsButton()
{
    transition = 0;
    UpdateZivi();
    SetButtonText("uielement_ok_exclaimed", "OK!");
    button->SetActive(false);
    ShowDot("GirlsBTN", true);
    // Three sortings on one layer keep the raised parts in order: the copied background at 0, the
    // bar at 1 and the dot at 2. MeetFirstBoy has to undo all of them.
    bottomUI->Add<Canvas>().SetSorting(FrontLayer, 1);
    bottomUI->At<Canvas>("GirlsBTN/Notification").SetSorting(FrontLayer, 2);

    if (GameState::currentState->At<SafeArea>(".").BottomAnchor())
    {
        // The bar's background is a separate node that does not rise with the bar, so a copy is
        // raised in its place. It gets a name of its own because MeetFirstBoy finds it by that
        // name to destroy it.
        Node& copy = At("/Bottom UI BG").Clone(GameState::currentState->GetNode());
        copy.SetName(RaisedBarBackground);
        copy.Add<Canvas>().SetSorting(FrontLayer, 0);
    }
}

void IntroScreen::MeetFirstBoy()
{
    IntroProvider::Current()->Skip(true);
    Panels().ClickGirl();
    RaziroIntro();
    Girls::Current()->SetGirl(*Girl::FindGirl(GirlName::Dado));

    // Puts back what OfferGirlsButton lifted: the bar loses its canvas, the copied background
    // goes, if one was made, and the dot returns to a lower layer.
    bottomUI->At<Canvas>(".").Remove();
    if (const Ref<Node> copy = GameState::currentState->Find(RaisedBarBackground))
        copy->Destroy();
    bottomUI->At<Canvas>("GirlsBTN/Notification").SetSorting("Girl Popups", 0);
    ShowDot("GirlsBTN", false);

    // For a player who has had the next chapter before, no step follows this one.
    if (introState != GuideStep::FirstBoy)
        OnClose();
}

void IntroScreen::OpenJobs()
{
    UpdateZivi();
    SetButtonText("uielement_83", "Next");
    // The tab is made tappable here because the step asks the player to use it; PointAtFirstJob
    // then moves the pointer on to the first job in the list.
    SetInteractable(BottomTab("JobsBTN").At<Button>("."), true);
    ShowDot("GirlsBTN", false);
    ShowDot("JobsBTN", true);
    SetTutorialState(State::IntroduceJobs);
}

void IntroScreen::PointAtFirstJob()
{
    OnClose();
    // Only the game's first payout leads on from JobsActive. A save that is past it would never get out.
    const bool awaitsFirstPay = GameState::TotalIncome.Value() < 0;
    SetTutorialState(awaitsFirstPay ? State::JobsActive : State::WaitFor250);
    CopyDot("JobsBTN", *GameState::GetJobsContentPanel(), &IntroScreen::OnJobStarted);
}

// Runs once, on the first tap of the marked row, because it removes itself as a listener. It also
// gives back the back button that JobIntro disabled, so a player cannot leave the jobs by it
// before starting one.
void IntroScreen::OnJobStarted()
{
    // The list and the handler must be the same ones that PointAtFirstJob gave to CopyDot, or the
    // listener would stay.
    RemoveDot(*GameState::GetJobsContentPanel(), &IntroScreen::OnJobStarted);
    GameState::currentState->At<BackButtonController>(".").UnlockView();
    if (const Ref<BackButtonView> view = Find<BackButtonView>("/Jobs"))
        view->SetEnabled(true);
}

void IntroScreen::PointBackAtGirls()
{
    UpdateZivi();
    SetButtonText("uielement_ok_exclaimed", "OK!");
    ShowDot("GirlsBTN", true);
    ShowDot("JobsBTN", false);
}

void IntroScreen::AwaitReturnToGirls()
{
    // The closing comes first, since RaziroFinished below may open the next chapter at once and a
    // later OnClose would end that one instead.
    OnClose();
    SetTutorialState(State::WaitFor250);
    // After a restart the first pay can arrive on the characters' screen, whose tab would then start nothing.
    if (Girls::Current()->GetNode().ActiveInHierarchy())
        RaziroFinished();
}

void IntroScreen::OpenInteractions()
{
    At("/Girls/Girl Information/Interaction Buttons").SetActive(true);
    Girls::Current()->SetGirl();
    UpdateZivi();
}

void IntroScreen::OpenEverything()
{
    OnClose();
    // JobsBTN is left out because OpenJobs makes it tappable, and HobbyBTN because it waits for
    // HobbyStart.
    for (const std::string_view tab : {"ResetBTN", "FlingsBTN", "EventsBTN", "StoreBTN", "SkillsBTN"})
        SetInteractable(BottomTab(tab).At<Button>("."), true);
    At<Button>("/Top UI/Diamonds Button").SetInteractable(true);
    SetTutorialState(State::AllActive);
    Girl::InitDeeplinking();
    StoreRequests::CheckForSale();

    constexpr std::string_view completionEvent = "fb_mobile_tutorial_completion";
    FacebookEventManager::QueueEvent(completionEvent);
    AdjustEventManager::QueueEvent(completionEvent);
}

// Besides closing the chapter, this makes unlocked guests tappable. Character ids count from 1 and
// rows of the list from 0, so a guest with id 19 is enabled as row 18. Core characters are passed
// over.
void IntroScreen::OpenHobbies()
{
    OnClose();
    SetTutorialState(State::HobbiesActive);
    CheckMobilePrereg();
    if (VantrelIntegration::LoadedLTE.Value())
        TaskManager::Current()->CheckEvent(true);
    // The guests have been in the list from the start, but could not be tapped.
    for (const BoyModel& boy : Universe::Boys())
        if (boy.GirlType != GirlType::Core && Girls::IsUnlocked(boy.Id))
            Girls::Current()->EnableGirl(boy.Id - 1);
}

void IntroScreen::PointAtFreeTime()
{
    At("Tutorial Arrow").SetActive(true);
    UpdateZivi();
}

void IntroScreen::PointAtFirstHobby()
{
    At("Tutorial Arrow").SetActive(false);
    // HobbyClick moved this node from the top bar to the popups, which is why it is looked up
    // under its new parent. Without the move back it would stay above the other screens.
    At("/Popups/Free Time").SetParent(At("/Top UI"));
    CopyDot("HobbyBTN", *GameState::GetHobbiesContentPanel(), &IntroScreen::OnHobbyStarted);
    for (const std::string_view path : {"/Girls/HUD Container/Skip Time Ad Button", "/Top UI/Total Income Increase Ad"})
        if (const Ref<Node> adButton = Find(path))
            adButton->SetActive(true);
    // Closing comes last, after the ad buttons, which are looked up with Find because a layout may
    // lack them.
    OnClose();
}

void IntroScreen::OnHobbyStarted()
{
    RemoveDot(*GameState::GetHobbiesContentPanel(), &IntroScreen::OnHobbyStarted);
}

void IntroScreen::ShowResetPage()
{
    // The page is opened before the faery speaks, so that her line is about what the player
    // already sees.
    Panels().ClickReset();
    UpdateZivi();
}

void IntroScreen::PointAtStore()
{
    storeTutorialArrow->SetActive(true);
    StoreRequests::OpenAtGuideOffer();
    OnClose();
}

Node& IntroScreen::BottomTab(std::string_view name) const
{
    return bottomUI->At(name);
}

void IntroScreen::ShowDot(std::string_view tab, bool shown) const
{
    BottomTab(tab).At("Notification").SetActive(shown);
}

// Marks the first row of a list with a copy of the tab's dot and listens for a tap on that row's
// button. The list needs at least one row. The copy must keep the name "Notification", by which
// RemoveDot finds it, and each call needs a RemoveDot with the same list and handler.
void IntroScreen::CopyDot(std::string_view tab, const Node& list, void (IntroScreen::*onTap)())
{
    Node& firstRow = list.Child(0);
    BottomTab(tab).At("Notification").Clone(firstRow).SetActive(true);
    firstRow.GetInChildren<Button>(true)->OnClick.AddListener(this, onTap);
}

void IntroScreen::RemoveDot(const Node& list, void (IntroScreen::*onTap)())
{
    // The first row is looked up afresh, so it must still be the row that CopyDot marked. A dot
    // that is already gone is tolerated, and the listener is removed all the same.
    Node& firstRow = list.Child(0);
    if (const Ref<Node> dot = firstRow.Find("Notification"))
        dot->Destroy();
    firstRow.GetInChildren<Button>(true)->OnClick.RemoveListener(this, onTap);
}

} // namespace heartwick
