/*
 * Shows one story picture at a time, optionally with a text and a spoken line, and chains pictures
 * into sequences. ShowStep speaks a line, then goes through InitWithButtonCallback, which sets the
 * buttons and stores the continuation, to InitAlbum, which fills and activates the popup. Accept
 * runs the stored continuation, or closes the popup when there is none. OnDisable drops the
 * continuation, the hearts and the sprites. Where the universe's rules show no story pictures,
 * every Init method ends in Close instead.
 */
#include "romance/album/Kiss.h"

#include "content/packages/AssetBundleManager.h"
#include "core/data/LocalizationToken.h"
#include "core/data/Universe.h"
#include "core/format/DisplayNames.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "presentation/screens/SafeArea.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"
#include "romance/album/Album.h"
#include "romance/character/CharacterPackages.h"
#include "romance/character/Girl.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

namespace
{

constexpr std::string_view RememberButtonPath = "Dialog/UI Container/Remember Button";

Voiceover::BundleType VoiceKind()
{
    return Album::IsOpen() ? Voiceover::BundleType::Album : Voiceover::BundleType::Boy;
}

// Plays one of a character's story lines, and gives its text.
std::string Speak(GirlName girl, std::string_view line)
{
    // One id selects both the voice clip and the text, so what is heard and what is read belong to
    // the same line.
    const std::string id = Utilities::ToFriendlyString(girl) + std::string(line);
    Voiceover::Current()->SetVoiceover(VoiceKind(), id, girl);
    return Kiss::StoryText(id);
}

} // namespace

std::string Kiss::StoryText(const std::string& id)
{
    // The table is searched with the id as written, but the translation is requested by its
    // lower-case form. An unknown id gives an empty string, which InitAlbum treats as a picture
    // without a text box.
    const LocalizationToken* line = Universe::Localizations.Find(id);
    return line ? Translations::GetTranslation(ToLower(id), line->English) : "";
}

float Kiss::WidePictureRatio(float screenAspect, bool hasText, bool canRemember)
{
    // From 0 for a screen that only just counts as wide, to 1 for a square one.
    const float wideness = (1.35f - screenAspect) / 0.35f;
    // At an aspect of 1.175, wideness is 0.5: the ratio is 1.105 with the Remember button,
    // otherwise 1.18 with text and 0.9375 without. The button takes precedence, so hasText does
    // not matter while it is shown.
    if (canRemember)
        return Lerp(0.96f, 1.25f, wideness);
    return hasText ? Lerp(1, 1.36f, wideness) : Lerp(0.875f, 1, wideness);
}

void Kiss::Describe(Fields& fields)
{
    fields("KissImage", KissImage);
    fields("KissOverlay", KissOverlay);
    fields("HeartBurst", HeartBurst);
}

void Kiss::OnDisable()
{
    // Without this, the continuation of a sequence that was closed half-way would still be there
    // for a later Accept.
    nextStep = {};
    DestroyParticles();
    KissImage->SetSprite(nullptr);
    KissOverlay->SetSprite(nullptr);
}

// True means that Close has already run, so callers must return without setting anything up.
bool Kiss::CloseInParallelEvent()
{
    const bool closes = !Universe::Rules().ShowsStoryPictures;
    if (closes)
        Close();
    return closes;
}

void Kiss::InitAlbum(SpritePtr kiss, const std::string& text, bool speedDate)
{
    if (CloseInParallelEvent())
        return;
    onSpeedDate = speedDate;
    At<Image>("Background Transparent").SetColor(Color::Black().WithAlpha(speedDate ? 0.5f : 1));
    KissImage->SetSprite(std::move(kiss));
    GetNode().SetActive(true);
    DestroyParticles();
    At("Dialog/Heart System").SetActive(true);

    const bool hasText = !text.empty();
    At("Dialog/Text Box").SetActive(hasText);
    At<Label>("Dialog/Text Box/Text").SetText(text);
    // A text with an Accept button gets no Close button beside it, so the player can only go
    // forward. This reads the Accept button's own flag, which therefore has to be set before this
    // point.
    At("Dialog/Text Box/Close Button").SetActive(hasText && !At(AcceptButtonPath).ActiveSelf());
    // Without a text box, and so without its buttons, this is the only way out.
    At("Dialog/Close Button").SetActive(!hasText);
    HandleWideResolutions(hasText);
}

void Kiss::HandleWideResolutions(bool hasText)
{
    // Other screens keep the ratio and padding that they already have.
    if (!MobileFeaturesUtil::IsWideAspect())
        return;
    const float aspect =
        MobileFeaturesUtil::AspectRatio(GameState::currentState->Get<SafeArea>()->HeightLostInPixels());
    Node& remember = At(RememberButtonPath);
    if (remember.ActiveSelf())
        remember.SetAnchoredPosition({0, 200});
    KissImage->Get<AspectFitter>()->SetRatio(WidePictureRatio(aspect, hasText, remember.ActiveSelf()));
    const float margin = hasText ? 50 : 0;
    At<VerticalGroup>("Dialog").SetPadding({margin, 0, margin, 0});
}

void Kiss::Init(SpritePtr kiss, const std::string& text)
{
    InitWithButtonCallback(std::move(kiss), text, {});
}

void Kiss::InitWithButtonCallback(SpritePtr sprite, const std::string& text, Callback<> action)
{
    // The buttons come before InitAlbum, which reads the Accept button to decide on the Close
    // button, and whose layout step reads the Remember button to choose the picture's ratio.
    At(RememberButtonPath).SetActive(false);
    At(AcceptButtonPath).SetActive(static_cast<bool>(action));
    KissOverlay->GetNode().SetActive(false);
    nextStep = std::move(action);
    InitAlbum(std::move(sprite), text, false);
}

void Kiss::Init(SpritePtr transformation, SpritePtr kiss, GirlName girlName)
{
    // InitAlbum makes this check too, but ShowStep speaks its line before it gets there, so
    // without an early return the voice would play with no picture.
    if (CloseInParallelEvent())
        return;
    Voiceover::Current()->VoiceoverSource->Stop();
    // The second step has no continuation, so its text box offers Close instead of Accept.
    ShowStep(std::move(transformation), girlName, GameState::NSFW ? "_NSFW_Transform" : "_Human_Transform",
             {this, [=, this] { ShowStep(kiss, girlName, "_Love", {}); }});
}

void Kiss::InitNSFW(const Girl& girl)
{
    if (CloseInParallelEvent())
        return;
    const GirlName name = girl.GetGirlName();
    Voiceover::Current()->VoiceoverSource->Stop();
    Voiceover::Current()->PreloadBundle(VoiceKind(), name);
    // The sequence starts only once the package arrives. A null package leaves the popup as it
    // was.
    GameState::AssetManager->GetBundle(Format(Album::NSFWPinupBundleFormat, CharacterPackages::Stem(name)), false,
                                       {this, [this, name](PackagePtr package) { PlayAdultSequence(package, name); }});
}

void Kiss::PlayAdultSequence(const PackagePtr& package, GirlName girl)
{
    if (!package)
        return;
    const SpritePtr first = package->LoadSprite("transformation");
    const SpritePtr second = package->LoadSprite("FINALeventNSFW1");
    // Released now, the package cannot be left behind by a sequence that is broken off.
    GameState::AssetManager->UnloadBundle(package);

    // The album's FinalImage is read when this step runs, not when the sequence is built. Close is
    // its continuation, so the last picture still has an Accept button, which ends the sequence.
    const auto third = [=, this] {
        ShowStep(Album::Current()->FinalImage, girl, "_NSFW_Sexy_2", {this, &Kiss::Close});
    };
    // Each step carries the ones after it: the first Accept shows the second picture and stores
    // the third step, and the next Accept shows that. The nested callbacks also keep the second
    // sprite for when its turn comes.
    ShowStep(first, girl, "_NSFW_Transform", {this, [=, this] {
                                                  ShowStep(second, girl, "_NSFW_Sexy_1", {this, third});
                                              }});
}

void Kiss::ShowStep(SpritePtr picture, GirlName girl, std::string_view line, Callback<> next)
{
    InitWithButtonCallback(std::move(picture), Speak(girl, line), std::move(next));
}

void Kiss::Accept()
{
    if (nextStep)
        nextStep();
    else
        Close();
}

void Kiss::Close()
{
    GetNode().SetActive(false);
    // The current character is set again only when the album is not open. After a speed date
    // picture, that also needs Universe::PES.
    if (!Album::IsOpen() && Girls::CurrentGirl && (!onSpeedDate || Universe::PES))
        Girls::Current()->SetGirl(*Girls::CurrentGirl);
}

void Kiss::SpawnParticles()
{
    if (Settings::ParticlesDisabled())
        return;
    // Bursts that have burnt out go now, however long the player keeps tapping.
    std::erase_if(particles, [](const Ref<Node>& burst) {
        // The predicate destroys the node as well as reporting it, so a spent burst leaves the
        // scene and the list together.
        const bool spent = !burst->Get<ParticleSystem>()->IsPlaying();
        if (spent)
            burst->Destroy();
        return spent;
    });

    Node& burst = HeartBurst.Instantiate(GetNode());
    // Behind the dialog: the hearts rise around the picture and its words, never over them.
    burst.SetSiblingIndex(At("Dialog").SiblingIndex());
    burst.SetWorldPosition(Input::PointerPosition());
    burst.Get<ParticleSystem>()->Play();
    particles.emplace_back(burst);
    Audio::Current()->PlayOnce(AudioFile::Hearts);
}

void Kiss::DestroyParticles()
{
    // The list is emptied before the first Destroy, so a repeated call finds nothing to do. A
    // reference that no longer holds a node is skipped.
    for (const Ref<Node>& burst : std::exchange(particles, {}))
        if (burst)
            burst->Destroy();
}

} // namespace heartwick
