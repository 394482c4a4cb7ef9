/*
 * Connects events raised by other features to the guide and the introductions. FollowGuideCues
 * subscribes one handler per event, and each handler looks up the screen it needs when the event
 * arrives, so no reference to a screen is kept between events. Handlers tied to a moment in the
 * tutorial first check the stage, step or flag, and do nothing at other times.
 */
#include "tutorial/GuideCues.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/TutorialProgress.h"
#include "presentation/navigation/PanelScript.h"
#include "progression/goals/Goals.h"
#include "progression/jobs/Job2.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"
#include "tutorial/GenericIntroduction.h"
#include "tutorial/GuideStep.h"
#include "tutorial/IntroProvider.h"
#include "tutorial/IntroScreen.h"
#include "tutorial/ModernIntro.h"

namespace heartwick
{
namespace
{

// Never set back to false, so the subscriptions are made once for the life of the process.
bool following = false;

void OnDiamondsGranted()
{
    // The default arguments select the diamond particles.
    if (const Ref<IntroScreen> guide = IntroScreen::Current())
        guide->DiamondPurchase();
}

void OnFirstIncome()
{
    if (const Ref<IntroScreen> guide = IntroScreen::Current())
        guide->JobFinished();
}

void OnEndingSceneWon(Ref<Girl> girl)
{
    if (const Ref<GameState> hub = GameState::currentState)
        if (const Ref<Node> intro = hub->Find("Popups/Modern Intro"))
            intro->Get<ModernIntro>()->Init(std::move(girl), Universe::ModernIntros["EndingScene"], false);
}

void OnGirlsTapped()
{
    // A tap on the tab stands in for the guide's own button, but only at step 3, where the guide
    // offers that tab. At other steps it must not advance the dialogue.
    if (const Ref<IntroScreen> guide = IntroScreen::Current();
        guide && guide->IntroState() == GuideStep::OfferGirlsButton)
        guide->NextButton();
}

void OnGirlsOpening()
{
    if (IntroScreen::TutorialState() == IntroScreen::State::WaitFor250)
        if (const Ref<IntroScreen> guide = IntroScreen::Current())
            guide->RaziroFinished();
}

void OnJobsTapped()
{
    if (IntroScreen::TutorialState() == IntroScreen::State::IntroduceJobs)
        if (const Ref<IntroScreen> guide = IntroScreen::Current())
            guide->JobIntro();
}

void OnHobbiesTapped()
{
    if (IntroScreen::WaitingForHobby)
        if (const Ref<IntroScreen> guide = IntroScreen::Current())
            guide->HobbyClick();
}

bool IsIntroductionShown()
{
    // The popup's node outlives an introduction and is merely switched off at the end of the
    // closing fade, so finding the component is not enough.
    const Ref<IntroProvider> introduction = IntroProvider::Current();
    return introduction && introduction->GetNode().ActiveSelf();
}

// The first character, chosen before the guide's chapter on him, opens it.
void OnGirlChosen(Girl& girl)
{
    // While an introduction is on screen, even as the guide's backdrop, choosing him does not
    // start the chapter.
    if (girl.GetGirlName() == GirlName::Dado && TutorialProgress::Saved().IsBeforeFirstBoy() && !IsIntroductionShown())
        if (const Ref<IntroScreen> guide = IntroScreen::Current())
            guide->RaziroIntro();
}

void OnMetWithoutIntro(Girl& girl)
{
    // IntroProvider::Skip starts this chapter when Zodav's introduction ends. A meeting without an
    // introduction never gets there, so it is started here.
    if (girl.GetGirlName() == GirlName::Zodav)
        if (const Ref<IntroScreen> guide = IntroScreen::Current())
            guide->TimeBlockGiftStart();
}

void OnFinalPicture(Girl&)
{
    if (const Ref<IntroScreen> guide = IntroScreen::Current())
        guide->FinalImageStart();
}

// The main game's introduction plays at every meeting; an event's story, at the first.
void OnIntroductionDue(Girl& girl, bool firstMeeting)
{
    if (!Universe::PES)
    {
        // A new object is needed for each showing, because GenericIntroduction's line counter only
        // moves forward and a finished one cannot replay.
        if (const Ref<IntroProvider> introduction = IntroProvider::Current())
            introduction->Initialize(std::make_shared<GenericIntroduction>(girl));
    }
    else if (firstMeeting)
    {
        const auto& pages = Universe::ModernIntros[girl.Data->Name + "_StoryIntro"];
        GameState::currentState->At<ModernIntro>("Popups/Modern Intro").Init(girl, pages, true);
        GameState::QueueSave();
    }
}

} // namespace

void FollowGuideCues()
{
    // The exchange sets the flag and returns its old value: false on the first call, which goes on
    // to subscribe, and true on later ones, which leave.
    if (std::exchange(following, true))
        return;
    VantrelIntegration::OnDiamondsGranted.AddListener(Static, &OnDiamondsGranted);
    Job2::OnFirstIncome.AddListener(Static, &OnFirstIncome);
    Goals::OnEndingSceneWon.AddListener(Static, &OnEndingSceneWon);
    PanelScript::OnGirlsTapped.AddListener(Static, &OnGirlsTapped);
    PanelScript::OnGirlsOpening.AddListener(Static, &OnGirlsOpening);
    PanelScript::OnJobsTapped.AddListener(Static, &OnJobsTapped);
    PanelScript::OnHobbiesTapped.AddListener(Static, &OnHobbiesTapped);
    Girls::OnGirlChosen.AddListener(Static, &OnGirlChosen);
    Girls::OnMetWithoutIntro.AddListener(Static, &OnMetWithoutIntro);
    Girls::OnFinalPicture.AddListener(Static, &OnFinalPicture);
    Girls::OnIntroductionDue.AddListener(Static, &OnIntroductionDue);
}

} // namespace heartwick
