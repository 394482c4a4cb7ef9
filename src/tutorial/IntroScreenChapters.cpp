/*
 * Starts the guide's chapters: each entry method checks whether its chapter may run, sets
 * introState to the chapter's first step and opens the dialogue. From there the Next button counts
 * introState up and the step methods take over. Chapters that pass through FirstTime are marked as
 * seen before they begin, so they play once. The others test only the universe's rules, or a
 * PlayerPrefs flag in the reminder's case.
 */
#include "tutorial/IntroScreen.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/TutorialProgress.h"
#include "presentation/navigation/BackButtonView.h"
#include "presentation/sound/Audio.h"
#include "tutorial/GuideStep.h"

namespace heartwick
{
namespace
{

constexpr float WaitingTabAlpha = 0.5f;

// Records the chapter as seen, and says whether that is news. Parallel events have none of these chapters.
bool FirstTime(GuideChapter chapter)
{
    // The guide rule is tested first, so a universe without a guide leaves the seen marks
    // untouched.
    if (!Universe::Rules().HasGuide || !TutorialProgress::MarkSeen(chapter))
        return false;
    GameState::QueueSave();
    return true;
}

// Sets every tab alike and does not remember which were tappable before, so exceptions have to be
// applied afterwards.
void SetAllTabsTappable(const Node& bottomBar, bool tappable)
{
    for (const Ref<Node>& tab : bottomBar.Children())
    {
        tab->At<Image>(".").SetAlpha(tappable ? 1 : WaitingTabAlpha);
        tab->At<Button>(".").SetInteractable(tappable);
    }
}

} // namespace

// Sets the step directly instead of through RunStep, so an action listed for a chapter's first
// step would not run here. The label goes back to "Next"; a chapter that wants another must set it
// after this call.
void IntroScreen::BeginChapter(int step)
{
    introState = step;
    ShowDialogue();
    UpdateZivi();
    SetButtonText("uielement_83", "Next");
}

void IntroScreen::FirstIntro()
{
    if (!Universe::Rules().HasGuide)
        return;
    BeginChapter(GuideStep::Arrival);
    transition = 0;
    button->SetActive(false);
    background->SetColor(Color::Clear());
    faery->GetNode().SetScale(0);
    Audio::Current()->PlayOnce(AudioFile::QPArrives);
}

// MeetFirstBoy tells from introState whether this chapter began, so a refusal must leave
// introState alone.
void IntroScreen::RaziroIntro()
{
    if (!FirstTime(GuideChapter::FirstBoy))
        return;
    BeginChapter(GuideStep::FirstBoy);
    transition = 0;
    speechBox->SetActive(false);
    background->SetColor(Color::Clear());
    At("/Girls/Popups").SetActive(true);
    At("/Girls/Girl Information/Requirements").SetActive(true);
}

void IntroScreen::JobIntro()
{
    if (!Universe::Rules().HasGuide)
        return;
    BeginChapter(GuideStep::Jobs);
    // The way back stays disabled until OnJobStarted enables it again.
    if (const Ref<BackButtonView> view = Find<BackButtonView>("/Jobs"))
        view->SetEnabled(false);
}

void IntroScreen::JobFinished()
{
    if (Universe::Rules().HasGuide)
        BeginChapter(GuideStep::FirstPay);
}

void IntroScreen::RaziroFinished()
{
    if (!Universe::Rules().HasGuide)
        return;
    BeginChapter(GuideStep::Interactions);
    ShowDot("GirlsBTN", false);
    ShowDot("JobsBTN", false);
}

void IntroScreen::HobbyStart()
{
    if (!FirstTime(GuideChapter::HobbyUnlocked))
        return;
    BeginChapter(GuideStep::HobbyUnlocked);
    WaitingForHobby = true;
    // All tabs are locked first and the hobby tab is then freed; the other order would lock it
    // too.
    SetAllTabsTappable(*bottomUI, false);
    ShowDot("HobbyBTN", true);
    SetInteractable(BottomTab("HobbyBTN").At<Button>("."), true);
}

void IntroScreen::HobbyClick()
{
    if (!Universe::Rules().HasGuide)
        return;
    // The bar is freed before the FirstTime test, so that a player who has already seen the
    // chapter does not keep locked tabs.
    WaitingForHobby = false;
    SetAllTabsTappable(*bottomUI, true);
    if (!FirstTime(GuideChapter::Hobbies))
        return;
    BeginChapter(GuideStep::Hobbies);
    // Lifted above the dimmed screen, because the chapter is about it.
    At("/Top UI/Free Time").SetParent(At("/Popups"));
}

void IntroScreen::TimeBlockGiftStart()
{
    if (!FirstTime(GuideChapter::TimeBlockGift))
        return;
    // Armed together with the chapter's bit: a game closed before the last step must not lose the gift.
    TimeblockTutorialState = 1;
    BeginChapter(GuideStep::TimeBlockGift);
    faery->SetSprite(faery3);
}

void IntroScreen::TimeBlockStoreStart()
{
    if (!Universe::Rules().HasGuide)
        return;
    storeTutorialArrow->SetActive(false);
    BeginChapter(GuideStep::TimeBlockStore);
    // Nothing here goes through FirstTime, which would have queued the save.
    GameState::QueueSave();
}

void IntroScreen::TimeBlockGiftComplete()
{
    if (!Universe::Rules().HasGuide)
        return;
    BeginChapter(GuideStep::TimeBlockGiftTaken);
    GameState::QueueSave();
}

void IntroScreen::PrestigeStart()
{
    if (!FirstTime(GuideChapter::Prestige))
        return;
    // Having seen the full chapter also counts as having had the reminder, so PrestigeReminder
    // stays silent afterwards.
    PlayerPrefs::SetInt("PrestigeReminder", 1);
    BeginChapter(GuideStep::Prestige);
}

void IntroScreen::PrestigeReminder()
{
    if (!Universe::Rules().HasGuide || PlayerPrefs::GetInt("PrestigeReminder") == 1)
        return;
    PlayerPrefs::SetInt("PrestigeReminder", 1);
    GameState::QueueSave();
    BeginChapter(GuideStep::PrestigeReminder);
    // Has to follow BeginChapter, which resets the label.
    SetButtonText("uielement_45", "OK");
}

void IntroScreen::FinalImageStart()
{
    // The result is dropped because only the mark and the queued save matter; no dialogue opens.
    FirstTime(GuideChapter::FinalImage);
}

} // namespace heartwick
