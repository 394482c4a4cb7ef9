/*
 * Shows the guide's lines and animates the guide. The step number introState chooses the row
 * UpdateZivi speaks as well as the animation Update runs, so it must be set before either is
 * wanted. The timer transition is shared by the opening growth and the bursts of the thank-you. An
 * event's tutorial works from a queue instead: StartPesTutorialWithCustomFlags fills it, and each
 * ProcessNextTutorialStep shows one entry or, once it is empty, closes the guide.
 */
#include "tutorial/IntroScreen.h"

#include "content/telemetry/AnalyticsManager.h"
#include "core/data/LocalizationToken.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/save/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/BackButtonView.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"
#include "progression/jobs/Job2.h"
#include "tutorial/GuideStep.h"

namespace heartwick
{
namespace
{

constexpr float GrowSeconds = 2;
constexpr float DimAlpha = 0.5f;
constexpr float LockedTabAlpha = 0.2f;
constexpr int ParticlesPerBurst = 30;
constexpr float SecondsBetweenBursts = 1;

// The stage's numeric value is the index, so the names must follow the order of GuideStage, with
// an entry for each stage.
std::string_view NameOf(IntroScreen::State stage)
{
    constexpr std::string_view names[] = {"GirlsActive",  "IntroduceJobs", "JobsActive",   "WaitFor250", "",
                                          "SkillsActive", "AllActive",     "HobbiesActive"};
    return names[static_cast<int>(stage)];
}

} // namespace

Ref<IntroScreen> IntroScreen::Current()
{
    return TheOnly<IntroScreen>("Popups/Intro Tutorial");
}

IntroScreen::State IntroScreen::TutorialState()
{
    return TutorialProgress::Stage();
}

void IntroScreen::SetTutorialState(State stage)
{
    TutorialProgress::SetStage(stage);
    const Ref<IntroScreen> guide = IntroScreen::Current();
    // The stage is stored even when the scene has no guide; the step is then reported as 0.
    AnalyticsManager::OnTutorialStep(guide ? guide->introState : 0, NameOf(stage));
}

void IntroScreen::SetInteractable(Button& button, bool interactable)
{
    button.SetInteractable(interactable);
    // Either image may be absent, so each is checked before it is dimmed.
    for (const Ref<Image>& image : {button.Get<Image>(), button.Find<Image>("Icon")})
        if (image)
            image->SetAlpha(interactable ? 1 : LockedTabAlpha);
}

void IntroScreen::Describe(Fields& fields)
{
    fields("TextBox", textBox);
    fields("ButtonText", buttonText);
    fields("Button", button);
    fields("SpeechBox", speechBox);
    fields("BottomUI", bottomUI);
    fields("StoreTutorialArrow", storeTutorialArrow);
    fields("Faery", faery);
    fields("Background", background);
    fields("Faery1", faery1);
    fields("Faery2", faery2);
    fields("Faery3", faery3);
    fields("DiamondParticle", diamondParticle);
    fields("PESParticle", PESParticle);
    fields("DiamondParticles1", diamondParticles1);
    fields("DiamondParticles2", diamondParticles2);
}

void IntroScreen::Start()
{
    At<BackButtonView>(".").CanBeDisabled = false;
}

void IntroScreen::Update()
{
    // Other steps force full size every frame, so a guide who leaves the first step while still
    // growing does not stay small.
    if (introState == GuideStep::Arrival)
        GrowGuide();
    else
        faery->GetNode().SetScale(1);

    if (introState == GuideStep::FirstBoy)
        RevealSpeechBox();
    else if (introState == GuideStep::Thanks)
        ShowerThanks();
}

void IntroScreen::GrowGuide()
{
    if (transition < GrowSeconds)
        transition += Clock::DeltaTime();
    else
        button->SetActive(true);
    const float share = Clamp01(transition / GrowSeconds);
    // Eases in and out: after 0.5 of the 2 seconds share is 0.25 and the scale about 0.16, at 1
    // second both are 0.5, and at the end the scale is exactly 1.
    faery->GetNode().SetScale(share * share * (3 - 2 * share));
}

void IntroScreen::RevealSpeechBox()
{
    speechBox->SetActive(true);
    background->SetColor(Color::Black().WithAlpha(DimAlpha));
}

void IntroScreen::DiamondPurchase(std::string_view, bool usePesParticles)
{
    // Step 56 is the last that blocks the thanks, and only while the guide is visible. A hidden
    // guide may thank the player at any step.
    if (GetNode().ActiveSelf() && introState <= GuideStep::LastOfBasics)
        return;
    // From here on Update runs ShowerThanks every frame, until the step changes.
    introState = GuideStep::Thanks;
    ShowDialogue();
    UpdateZivi("ZIvi_Thanks");
    SetButtonText("uielement_29", "Close");
    faery->SetSprite(faery3);
    for (const Ref<ParticleSystem>& particles : {diamondParticles1, diamondParticles2})
    {
        particles->SetSprite(usePesParticles && PESParticle ? PESParticle : diamondParticle);
        particles->Emit(ParticlesPerBurst);
    }
    // Overdue, so that the first burst comes at once.
    transition = 2 * SecondsBetweenBursts;
}

void IntroScreen::ShowerThanks()
{
    if (transition > SecondsBetweenBursts)
    {
        constexpr int halfWidth = static_cast<int>(CanvasWidth / 2);
        constexpr int halfHeight = static_cast<int>(CanvasHeight / 2);
        // The two systems take turns. currentSystem is null before the first burst, so the
        // comparison fails and diamondParticles1 begins.
        currentSystem = currentSystem == diamondParticles1 ? diamondParticles2 : diamondParticles1;
        // The ranges reach half the canvas to each side of zero, so a burst can land anywhere on a
        // canvas centred there.
        currentSystem->GetNode().SetLocalPosition(
            {Random::Range(-halfWidth, halfWidth), Random::Range(-halfHeight, halfHeight)});
        currentSystem->Emit(ParticlesPerBurst);
        Audio::Current()->PlayOnce(AudioFile::Unlock00);
        transition = 0;
    }
    transition += Clock::DeltaTime();
}

void IntroScreen::ShowDialogue()
{
    GetNode().SetActive(true);
    speechBox->SetActive(true);
    button->SetActive(true);
}

void IntroScreen::OnClose()
{
    // introState is left as it is, which is why DiamondPurchase also has to check that the node is
    // active.
    GetNode().SetActive(false);
    bottomUI->SetAnchoredPosition({0, 0});
}

void IntroScreen::SetButtonText(std::string_view key, std::string_view english)
{
    buttonText->SetText(Translations::GetTranslation(key, english));
}

void IntroScreen::UpdateZivi(std::string token)
{
    // With no token the current step names the row, so step 23 speaks "ZIvi_23", or
    // "ZIvi_23_Mobile" if that row exists.
    if (token.empty())
        token = fmt::format("ZIvi_{}", introState);
    if (Universe::Localizations.Contains(token + "_Mobile"))
        token += "_Mobile";
    const LocalizationToken* line = Universe::Localizations.Find(token);
    // A missing row leaves the guide usable: the text becomes "..." and no voice line is
    // requested.
    if (!line)
    {
        Log::Error("The guide has no line {}", token);
        textBox->SetText("...");
        return;
    }
    textBox->SetText(Translations::GetTranslation(ToLower(line->Id), line->English));
    // With full voices the clip goes by the row's token, including any "_Mobile" ending; otherwise
    // the row names its own clip.
    Voiceover::Current()->SetVoiceover(Voiceover::BundleType::Zivi,
                                       Settings::FullVoicesEnabled() ? token : line->AudioId, GirlName::Unknown);
}

void IntroScreen::PESStart()
{
    StartPesTutorialWithCustomFlags("Tutorial");
}

void IntroScreen::StartPesTutorialWithCustomFlags(std::string_view flag)
{
    introState = GuideStep::EventTutorial;
    // Steps left over from an interrupted tutorial would otherwise play before the new ones.
    customPesTutorialSteps.clear();
    for (const TutorialStep& step : Universe::PesTutorial)
        if (EqualsIgnoreCase(step.tutorialFlag, flag))
            customPesTutorialSteps.push_back(step);
    // If no step carries the flag, nothing is shown or closed, though introState has already moved
    // to the event's number.
    if (!customPesTutorialSteps.empty())
        ProcessNextTutorialStep();
}

void IntroScreen::ProcessNextTutorialStep()
{
    introState = GuideStep::EventTutorial;
    // An empty queue means the last line has already been shown, so this call ends the tutorial.
    if (customPesTutorialSteps.empty())
    {
        if (Universe::PES)
            Job2::ShowJobsNotification();
        OnClose();
        return;
    }
    // The text is copied first because pop_front destroys the entry it comes from.
    const LocalizationContext line = customPesTutorialSteps.front().localizationText;
    customPesTutorialSteps.pop_front();
    ShowDialogue();
    textBox->SetText(Translations::GetTranslation("tutorial_" + line.Id(), line.English()));
    // The current entry is already removed, so an empty queue here marks the last line. With two
    // steps the first shows "Next" and the second "OK".
    if (customPesTutorialSteps.empty())
        SetButtonText("uielement_45", "OK");
    else
        SetButtonText("uielement_83", "Next");
}

} // namespace heartwick
