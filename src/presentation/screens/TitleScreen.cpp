#include "presentation/screens/TitleScreen.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/Utilities.h"
#include "core/save/PlayerPrefs.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "presentation/screens/MobileFeaturesUtil.h"

namespace heartwick
{
namespace
{

constexpr int CurrentTermsVersion = 1;
constexpr std::string_view TermsVersionAcceptedKey = "TermsVersionAccepted";

constexpr float LogoSeconds = 3;
constexpr float TitleSeconds = 5;
constexpr float BurstDegreesPerSecond = -5;
// The burst and the sparkles move in steps, few enough a second for a screen that may wait a long time for a tap.
constexpr float AmbientStepsPerSecond = 10;
// How often each sparkle turns on or off, whatever the frame rate.
constexpr float TwinklesPerSecond = 1.2f;
constexpr float SquatScreenDialogScale = 0.8f;

int AmbientStep(float seconds)
{
    return static_cast<int>(std::floor(seconds * AmbientStepsPerSecond));
}

bool Chance(float probability)
{
    return Random::Value() > 1 - probability;
}

// The store remembers a default once it is read, and this one is not the settings' own.
float JingleVolume()
{
    constexpr std::string_view Key = "SettingsEffects";
    constexpr float FirstTimeVolume = 0.5f;
    return PlayerPrefs::HasKey(Key, true) ? PlayerPrefs::GetFloat(Key, FirstTimeVolume, true) : FirstTimeVolume;
}

void PlayJingle()
{
    if (const auto source = Scene::Top().Find<AudioSource>("Main Camera/Audio Source"))
    {
        source->SetVolume(JingleVolume());
        source->Play();
    }
}

void SignIn()
{
    if (VantrelClient::LoggedIn)
        return;
    VantrelClient::Instance().SetupVantrel();
    VantrelIntegration::LoadServerItems();
}

} // namespace

void TitleScreen::Describe(Fields& fields)
{
    fields("QuillmereLogo", QuillmereLogo);
    fields("Sparkles", Sparkles);
}

void TitleScreen::Start()
{
    Application::SetTargetFrameRate(Screen::Current().RefreshRate);
    SetUpTerms();
    // Before the sign-in, which loads the settings and so gives the volume a value.
    PlayJingle();
    SignIn();
    OnSigningIn.Invoke();
    At("Pinebrook Title/SFW").SetActive(true);
    for (const Ref<Node>& sparkle : Sparkles)
        sparkle->SetActive(Chance(0.5f));
    VantrelIntegration::FlingPurchases =
        static_cast<PhoneFlingPurchases>(PlayerPrefs::GetLong("VantrelFlingPurchases"));
}

void TitleScreen::SetUpTerms()
{
    termsPopup = At("Popups/Terms Of Use Popup");
    termsPopup->SetActive(PlayerPrefs::GetInt(TermsVersionAcceptedKey) != CurrentTermsVersion);
    if (MobileFeaturesUtil::IsAspectCloseTo3by4())
        termsPopup->At("Dialog").SetScale(SquatScreenDialogScale);
}

void TitleScreen::Update()
{
    timer += Clock::DeltaTime();
    QuillmereLogo->SetActive(timer <= LogoSeconds);
    if (const int step = AmbientStep(timer); step != ambientStep)
    {
        ambientStep = step;
        Animate();
    }
    if (termsPopup->ActiveSelf())
    {
        if (Input::BackPressed())
            Application::Quit();
    }
    else if (timer > TitleSeconds)
        Scene::Load("HeartwickPortrait");
}

void TitleScreen::Animate()
{
    for (const Ref<Node>& sparkle : Sparkles)
        if (Chance(TwinklesPerSecond / AmbientStepsPerSecond))
            sparkle->SetActive(!sparkle->ActiveSelf());
    At("Pinebrook Title/Burst")
        .SetRotation(static_cast<float>(ambientStep) / AmbientStepsPerSecond * BurstDegreesPerSecond);
}

void TitleScreen::OpenTermsOfUse()
{
    Utilities::OpenTermsOfUse();
}

void TitleScreen::OpenPrivacyPolicy()
{
    Utilities::OpenPrivacyPolicy();
}

void TitleScreen::AcceptTermsAndPolicy()
{
    PlayerPrefs::SetInt(TermsVersionAcceptedKey, CurrentTermsVersion);
    PlayerPrefs::Save();
    termsPopup->SetActive(false);
}

} // namespace heartwick
