/*
 * Runs a full-screen introduction as a state machine stepped by Update. Initialize drops any
 * earlier introduction, resets the look and starts Load while the Opening phase fades in;
 * ShowControls then enters Shown, where the introduction gets its updates. Skip leads to Closing,
 * or to Backdrop for the first character in a new game, and FadeOut finally destroys the
 * introduction and hides the popup. The fade field times both the opening and the closing, so each
 * restarts it at zero. Portrait's node doubles as the loading flag: while it is inactive, loading
 * counts as unfinished.
 */
#include "tutorial/IntroProvider.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/SceneComponents.h"
#include "core/save/PlayerPrefs.h"
#include "core/save/Settings.h"
#include "core/save/TutorialProgress.h"
#include "engine/audio/AudioSource.h"
#include "presentation/language/Translations.h"
#include "presentation/motion/Spinner.h"
#include "presentation/navigation/BackButtonView.h"
#include "presentation/sound/Voiceover.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"
#include "tutorial/IntroScreen.h"
#include "tutorial/LoadingMessages.h"

namespace heartwick
{
namespace
{

// The opening has three fades of this length: the backdrop, the picture, the text.
constexpr float FadeStep = 0.5f;
constexpr float ClosingSeconds = 1;
constexpr Vec2 PortraitPosition{0, 180};
constexpr Vec2 PortraitSize{1080, 1254};
constexpr Color FaintText = Color::FromBytes(222, 220, 228);
constexpr Color DarkText{0.18f, 0.18f, 0.18f};
constexpr Color ClosingBackground = Color::FromBytes(48, 48, 48);

bool IsOnCharacterScreen()
{
    return Girls::Current()->GetNode().ActiveSelf() && !Album::IsOpen();
}

// Having a heart is what marks a character as met.
void GiveFirstHeart(Girl& girl)
{
    // Without this check, replaying an introduction would put a character who has more hearts back
    // to one.
    if (!girl.IsMet())
        girl.SetHearts(1, false);
}

} // namespace

Ref<IntroProvider> IntroProvider::Current()
{
    return TheOnly<IntroProvider>("Popups/Girl Introduction");
}

void IntroProvider::Describe(Fields& fields)
{
    fields("Background", background);
    fields("Crush", crush);
    fields("Portrait", Portrait);
    fields("TextBox", TextBox);
    fields("TextBoxBackground", textBoxBackground);
    fields("NextButton", nextButton);
    fields("SkipButton", skipButton);
    fields("Loading", loading);
    fields("LoadingText", loadingText);
}

void IntroProvider::Initialize(std::shared_ptr<Introduction> intro)
{
    // A load still running for the old introduction has to stop before Destroy releases its
    // bundles, or it could go on to fill Sprites and switch on the portrait for the new one.
    StopAllTasks();
    if (introduction)
        introduction->Destroy(*this);
    introduction = std::move(intro);
    Girl& girl = *introduction->GetGirl();
    const bool isFirstBoy = girl.GetGirlName() == GirlName::Dado;

    const Ref<Voiceover> voice = Voiceover::Current();
    voice->VoiceoverSource->Stop();
    BackButtonView& view = At<BackButtonView>(".");
    view.SetLocksView(isFirstBoy && !TutorialProgress::Saved().HasBegun());
    view.SetCanAddToStack(true);

    phase = Phase::Opening;
    fade = 0;
    loadTimeout = 0;
    GetNode().SetActive(true);
    ResetLook();
    // Load must start after ResetLook, which blanks the portrait and text; in the other order a
    // load that finished at once would have its result wiped.
    StartTask(Load());
    voice->PreloadBundle(Voiceover::BundleType::Album, girl.GetGirlName());
    if (isFirstBoy)
        GiveFirstHeart(girl);
}

void IntroProvider::ResetLook()
{
    // Portrait has to be among these children, since IsLoading relies on its node being off until
    // Load switches it on.
    for (const Ref<Node>& child : GetNode().Children())
        child->SetActive(false);
    for (Graphic* graphic : std::initializer_list<Graphic*>{&*TextBox, &*textBoxBackground, &*background, &*loading})
    {
        graphic->GetNode().SetActive(true);
        graphic->SetColor(Color::White().WithAlpha(0));
    }
    background->SetColor(introduction->BackgroundColor().WithAlpha(0));
    crush->SetColor(Color::White());
    TextBox->SetText({});
    loadingText->SetText(Translations::GetTranslation("ui_loading", "Loading..."));

    Portrait->SetSprite(nullptr);
    Portrait->SetColor(Color::White().WithAlpha(0));
    Portrait->GetNode().SetLocalPosition(PortraitPosition);
    Portrait->GetNode().SetSize(PortraitSize);
}

AsyncTask IntroProvider::Load()
{
    // This copy keeps the introduction alive across the awaits, even if the member is replaced or
    // emptied meanwhile.
    const std::shared_ptr<Introduction> loaded = introduction;
    Album::Add(Album::StoryPictureId(GetIntroGirlName(), Album::Met));
    if (!Album::IsOpen())
        co_await loaded->GetGirl()->LoadPinupAssets();
    co_await loaded->Initialize(*this, Album::Current()->IntroImage);
    HideLoading();
    // Comes last because it ends the loading state: FadeIn may now go past the backdrop, and
    // OnClick starts to accept taps.
    Portrait->GetNode().SetActive(true);
}

void IntroProvider::HideLoading()
{
    loading->GetNode().SetActive(false);
    loadingText->GetNode().SetActive(false);
}

bool IntroProvider::IsLoading() const
{
    return !Portrait->GetNode().ActiveSelf();
}

void IntroProvider::Update()
{
    if (!introduction)
        return;
    if (loading->GetNode().ActiveSelf())
        TurnSpinner(loading->GetNode(), Clock::DeltaTime());
    if (phase == Phase::Closing)
        FadeOut();
    else if (phase == Phase::Opening)
    {
        FadeIn();
        if (IsLoading())
            ShowLoadingMessages();
    }
    else
        introduction->Update(*this);
}

// Each fade takes its progress from one running clock. At fade 0.75, share(0) is 1, share(1) is
// 0.5 and share(2) is 0: the backdrop is full, the picture half visible and the text not yet
// begun.
void IntroProvider::FadeIn()
{
    const auto share = [this](float step) { return Clamp01(fade / FadeStep - step); };
    background->SetAlpha(share(0));
    loading->SetAlpha(share(0));
    // Returning before the clock advances holds fade here until the pictures are in, so the
    // portrait's own fade is not used up during a slow load.
    if (fade >= FadeStep && IsLoading())
    {
        loadingText->GetNode().SetActive(true);
        return;
    }
    Portrait->SetAlpha(share(1));
    textBoxBackground->SetAlpha(share(1));
    // The text stays transparent until fade reaches 1, then darkens from FaintText to DarkText
    // until 1.5.
    if (fade >= 2 * FadeStep)
        TextBox->SetColor(Lerp(FaintText, DarkText, share(2)));
    if (fade >= 3 * FadeStep)
        ShowControls();
    fade += Clock::DeltaTime();
}

void IntroProvider::ShowControls()
{
    // The loop also switches on the skip and disclaimer buttons, so their own conditions must be
    // applied after it.
    for (const Ref<Node>& child : GetNode().Children())
        if (!child->Name().starts_with("Loading") && child != &crush->GetNode())
            child->SetActive(true);
    skipButton->SetActive(IntroScreen::TutorialState() == IntroScreen::State::HobbiesActive);
    At("Disclaimer Button").SetActive(Settings::NextLanguage() != Language::English);
    phase = Phase::Shown;
    introduction->Update(*this);
}

void IntroProvider::ShowLoadingMessages()
{
    // The skip button can thus appear before loading is done; pressing it makes Skip stop the
    // load.
    if (AdvanceLoadingMessage(*loadingText, loadTimeout, Clock::DeltaTime(), true))
        skipButton->SetActive(true);
    loadTimeout += Clock::DeltaTime();
}

void IntroProvider::OnClick()
{
    // Taps count during the opening fade once the pictures are loaded, but not while the popup
    // serves as a backdrop or closes.
    if (introduction && !IsLoading() && (phase == Phase::Opening || phase == Phase::Shown))
        introduction->OnClick(*this);
}

void IntroProvider::Skip(bool forceSkip)
{
    // A second skip during closing would restart the fade. As the guide's backdrop the popup stays
    // until a forced skip takes it down.
    if (!introduction || phase == Phase::Closing || (phase == Phase::Backdrop && !forceSkip))
        return;
    StopAllTasks();
    // The stopped load no longer reaches its own HideLoading, so the spinner and its text are
    // hidden here.
    HideLoading();
    Girl& girl = *introduction->GetGirl();
    if (girl.GetGirlName() == GirlName::Dado && girl.Love() == 0)
        SkipFirstBoy(girl, forceSkip);
    else
    {
        if (girl.GetGirlName() == GirlName::Zodav)
            IntroScreen::Current()->TimeBlockGiftStart();
        StartClosing();
        if (!IsOnCharacterScreen())
            Voiceover::Current()->SetVoiceover(Voiceover::BundleType::Boy, {}, girl.GetGirlName());
    }
    girl.SetIcon();
}

void IntroProvider::SkipFirstBoy(Girl& girl, bool forceSkip)
{
    GiveFirstHeart(girl);
    const IntroScreen::State stage = IntroScreen::TutorialState();
    // In these cases the popup closes as usual; otherwise it stays up behind the guide, which
    // begins its first chapter.
    if (stage == IntroScreen::State::HobbiesActive || forceSkip || Album::IsOpen())
    {
        StartClosing();
        if (stage > IntroScreen::State::GirlsActive)
            Girls::Current()->SetGirl(girl);
        return;
    }
    phase = Phase::Backdrop;
    // The skip may come in the middle of the opening fade, which stops with the change of phase,
    // so both images are set to full strength.
    background->SetAlpha(1);
    Portrait->SetAlpha(1);
    for (Node* control : {&textBoxBackground->GetNode(), &*nextButton, &*skipButton, &At("Disclaimer Button")})
        control->SetActive(false);
    IntroScreen::Current()->FirstIntro();
}

void IntroProvider::StartClosing()
{
    phase = Phase::Closing;
    fade = 0;
}

void IntroProvider::LeaveStage()
{
    for (Node* control : {&TextBox->GetNode(), &*nextButton, &*skipButton, &At("Disclaimer Button")})
        control->SetActive(false);
    // Dado is left out because SkipFirstBoy chooses him itself when the stage calls for it.
    if (GetIntroGirlName() == GirlName::Dado || !IsOnCharacterScreen())
        return;
    const Ref<Girls> screen = Girls::Current();
    screen->SetGirl(*introduction->GetGirl());
    screen->StoreState();
    GameState::QueueSave();
}

void IntroProvider::FadeOut()
{
    if (fade >= ClosingSeconds)
    {
        // The member is emptied before Destroy runs, and from then on Update returns at once until
        // the next Initialize.
        std::exchange(introduction, nullptr)->Destroy(*this);
        Portrait->SetSprite(nullptr);
        GetNode().SetActive(false);
        return;
    }
    // LeaveStage switches this node off, so the test passes on the first closing frame and not
    // again.
    if (TextBox->GetNode().ActiveSelf())
        LeaveStage();
    const float alpha = 1 - fade / ClosingSeconds;
    background->SetColor(ClosingBackground.WithAlpha(alpha));
    // The lower value wins so that an image skipped halfway through its opening does not flash up:
    // one at 0.4 stays there until the closing alpha drops below 0.4, after 0.6 seconds.
    for (const Ref<Image>& image : {Portrait, textBoxBackground})
        image->SetAlpha(std::min(image->Alpha(), alpha));
    fade += Clock::DeltaTime();
}

GirlName IntroProvider::GetIntroGirlName() const
{
    const Ref<Girl> girl = introduction ? introduction->GetGirl() : nullptr;
    return girl ? girl->GetGirlName() : GirlName::Unknown;
}

void IntroProvider::CheckShowLocalizationDisclaimer()
{
    const Ref<Node> popup = Find("/Popups/Disclaimer Popup");
    if (!popup || Settings::NextLanguage() == Language::English)
        return;
    // The text is in place before the popup becomes visible.
    popup->At<Label>("Dialog/Disclaimer").SetText(Translations::GetDisclaimer(Settings::NextLanguage()));
    popup->SetActive(true);
}

} // namespace heartwick
