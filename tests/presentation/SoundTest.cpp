/*
 * Checks when effects, music and voices sound, and when they must stay silent. The effects test
 * builds a small scene with two sources, while most others run a whole game and let its tasks
 * advance by waiting, because music and voice lines start some time after they are requested.
 * Promotions, events and package failures are imitated by setting static state just before the
 * request that reads it.
 */
#include "content/integration/VantrelIntegration.h"
#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "driver/Driver.h"
#include "presentation/events/PesManager.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/MusicTrack.h"
#include "presentation/sound/VoiceRules.h"
#include "presentation/sound/Voiceover.h"
#include "support/Characters.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using enum Voiceover::BundleType;

constexpr const char* ReturningPlayer = "include after-tutorial.inc\nwait 3";

int BusySources(const Audio& audio)
{
    return static_cast<int>(
        std::ranges::count_if(audio.Sources, [](const auto& source) { return source->IsPlaying(); }));
}

TEST(Audio, EveryEffectHasItsClipAndThePoolDropsWhatDoesNotFit)
{
    Headless game;
    ErrorLog log;
    Audio& audio =
        game.Build(R"(<Node><Audio Sources="[0]; [1]"/><Node><AudioSource/></Node><Node><AudioSource/></Node></Node>)")
            .At<Audio>(".");
    using enum AudioFile;
    // Files expected to start no source. In the loop below, a listed file gives 1 - 1 = 0 busy
    // sources and any other gives 1 - 0 = 1.
    const std::vector silent{MusicIntro, Music1,   HalloweenMusic, XmasMusic, None,
                             PhoneRing,  Purchase, Clicky03A,      OKButton};
    for (int value = 0; value <= static_cast<int>(CashMachine); ++value)
    {
        const auto file = static_cast<AudioFile>(value);
        audio.PlayOnce(file);
        EXPECT_EQ(BusySources(audio), 1 - std::ranges::count(silent, file)) << value;
        // Frees the source for the next file; otherwise the count would include the effect before
        // it.
        audio.Sources[0]->Stop();
    }
    EXPECT_TRUE(audio.GetAudioClip(PhoneRing));
    EXPECT_FALSE(audio.GetAudioClip(Reset));
    EXPECT_TRUE(log.Errors.empty());

    // Out of focus, four requests meet two sources. Coins and Poke end up in them, so the hover
    // sound takes no place and Talk, finding none free, is dropped instead of cutting another off.
    audio.OnApplicationFocus(false);
    for (const AudioFile file : {HoverSelect3A, Coins, Poke, Talk})
        audio.PlayOnce(file);
    EXPECT_EQ(audio.Sources[0]->Clip, audio.GetAudioClip(Coins));
    EXPECT_EQ(audio.Sources[1]->Clip, audio.GetAudioClip(Poke));
    EXPECT_EQ(audio.Sources[1]->Volume(), 0.2f);
}

TEST(Audio, TheMainThemeStartsByItselfAndAPromotionPicksAnother)
{
    Driver game;
    game.Play(ReturningPlayer);
    Audio& audio = *Audio::Current();
    ASSERT_TRUE(audio.Music->IsPlaying());
    EXPECT_EQ(audio.Music->Clip->Name(), "Main Loop");
    EXPECT_TRUE(audio.MusicIntro);

    // The first promotion names both themes, Xmas first, and still gives the Halloween loop, so
    // the choice does not follow the order in the text. In the second, the unrelated Sale entry is
    // passed over.
    for (const auto& [promotion, loop] :
         {std::pair{"XmasMusic.HalloweenMusic.", "Halloween Loop"}, {"Sale.XmasMusic.", "Xmas Loop"}})
    {
        audio.Music->Stop();
        VantrelIntegration::Promotion = promotion;
        audio.StartTask(audio.InitMusic());
        game.Wait(1);
        EXPECT_EQ(audio.Music->Clip->Name(), loop);
    }
}

TEST(Audio, TheMusicPlaysWithoutABackEnd)
{
    Driver game;
    game.Play("allow \"Error while sending\"\nbackend down\ninclude after-tutorial.inc\nwait 4");
    EXPECT_TRUE(Audio::Current()->Music->IsPlaying());
}

TEST(Audio, TheMusicDoesNotWaitLongForAPromotion)
{
    Driver game;
    game.Play("include after-tutorial.inc");
    // As with a back-end that takes the request and never answers.
    for (int frame = 0; frame < 4 * 30; ++frame)
    {
        // Cleared again before each of the 120 frames, so that an answer arriving in between
        // cannot end the wait for the promotion.
        VantrelIntegration::VantrelLoaded.Set(false);
        game.Frame();
    }
    EXPECT_TRUE(Audio::Current()->Music->IsPlaying());
}

TEST(Voiceover, ChoosesPackageBySpeakerType)
{
    // For Core the second argument decides, while Kitsune speaks in full without it. Types combine
    // as flags: DLC alone is refused, but DLC with LTE is accepted.
    EXPECT_FALSE(SpeaksInFull(GirlType::DLC, true));
    EXPECT_FALSE(SpeaksInFull(GirlType::Core, false));
    EXPECT_TRUE(SpeaksInFull(GirlType::Core, true));
    EXPECT_TRUE(SpeaksInFull(GirlType::Kitsune, false));
    EXPECT_TRUE(SpeaksInFull(GirlType::DLC | GirlType::LTE, false));
}

TEST(Voiceover, PlaysTheLatestLineAfterHalfASecondAndOnlyOnce)
{
    Driver game;
    game.Play(ReturningPlayer);
    Voiceover& voice = *Voiceover::Current();
    AudioSource& source = *voice.VoiceoverSource;
    voice.SetVoiceover(Boy, "laugh", GirlName::Revuv);
    game.Wait(0.3);
    // Replaces the first line and restarts the delay. At 0.7 seconds only 0.4 have passed since
    // this request, so silence is expected; at 0.95 it is 0.65, and "love" plays. Counting from
    // the first request would have started the sound at 0.5.
    voice.SetVoiceover(Boy, "love", GirlName::Revuv);
    game.Wait(0.4);
    EXPECT_FALSE(source.IsPlaying());
    game.Wait(0.25);
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip->Name(), "love");
    EXPECT_EQ(source.Volume(), 0.4f);

    game.Wait(2);
    voice.SetVoiceover(Boy, "love", GirlName::Revuv);
    game.Wait(0.65);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(Voiceover, ASpeakerIsHeardAgainAfterHisPackageWasReplaced)
{
    Driver game;
    game.Play(ReturningPlayer);
    Voiceover& voice = *Voiceover::Current();
    voice.SetVoiceover(Boy, "", GirlName::Revuv);
    game.Wait(1);
    // Loads another speaker under the same bundle type, so the request below has to bring back the
    // package of Revuv.
    voice.PreloadBundle(Boy, CharacterNamed("Zor"));
    game.Wait(1);
    // A numbered line has no recording of its own, and is found among the takes.
    voice.SetVoiceover(Boy, "007", GirlName::Revuv);
    game.Wait(0.7);
    EXPECT_TRUE(voice.VoiceoverSource->IsPlaying());
}

TEST(Sound, APackageThatFailsToLoadLeavesSilenceUntilItIsAskedForAgain)
{
    Driver game;
    game.Play(ReturningPlayer);
    game.Play("allow \"must be initialized|No hash existed\"");
    Voiceover& voice = *Voiceover::Current();
    Audio& audio = *Audio::Current();
    audio.Music->Stop();
    // The same line is requested in both passes, so a request that failed must not count as one
    // already played.
    for (const bool loads : {false, true})
    {
        GameState::AssetManager->Initialized = loads;
        voice.SetVoiceover(Boy, "love", GirlName::Revuv);
        game.Wait(0.7);
        EXPECT_EQ(voice.VoiceoverSource->IsPlaying(), loads);
    }

    PesManager::ActivePES = std::make_shared<PesManager>();
    PesManager::ActivePES->DataAssetBundleName = "music/missing";
    for (const bool loads : {false, true})
    {
        // The event, whose package cannot be found, is on in the first pass only. The flag drops
        // right after the task is started, so InitMusic has to read it before its first wait.
        Universe::PES = !loads;
        audio.StartTask(audio.InitMusic());
        Universe::PES = false;
        game.Wait(0.7);
        EXPECT_EQ(audio.Music->IsPlaying(), loads);
    }
}

} // namespace
} // namespace heartwick
