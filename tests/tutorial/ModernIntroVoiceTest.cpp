/*
 * Checks in a running game that ModernIntro loads a character's voice package and then plays the
 * line asked for. Both tests look at the shared voiceover source after a wait, since the line
 * doesn't start within the call.
 */
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "presentation/sound/Voiceover.h"
#include "support/EditedContent.h"
#include "tutorial/ModernIntro.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

ModernIntro& Intro()
{
    return GameState::currentState->At<ModernIntro>("Popups/Modern Intro");
}

TEST(ModernIntroVoice, PlaysTheBoysLineOnceHisIntroductionVoicesAreLoaded)
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 3");
    AudioSource& source = *Voiceover::Current()->VoiceoverSource;
    // Unknown means that no character's voices are loaded yet, so the later change to Revuv comes
    // from the call below.
    EXPECT_EQ(Intro().LoadedSpecialGirl(), GirlName::Unknown);
    Intro().LoadVoiceoverBundleAndPlay(GirlName::Revuv, "love");
    game.Wait(1);
    EXPECT_EQ(Intro().LoadedSpecialGirl(), GirlName::Revuv);
    ASSERT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Clip->Name(), "love");
}

TEST(ModernIntroVoice, AMissingVoicePackageIsLoggedAndNothingPlays)
{
    // The packages are removed before the driver starts the game, and the edit has to outlive it,
    // which the order of these locals ensures.
    const EditedContent content;
    for (const char* package : {"revuv/audio", "revuv/full_va"})
        content.RemovePackage(package);
    Driver game;
    game.Play("include after-tutorial.inc\nwait 3");
    AudioSource& source = *Voiceover::Current()->VoiceoverSource;
    const ErrorLog log;
    // The error is expected, so it is allowed before the call that raises it.
    game.Play("allow \"No hash existed for the bundle revuv/\"");
    Intro().LoadVoiceoverBundleAndPlay(GirlName::Revuv, "love");
    game.Wait(1);
    EXPECT_TRUE(log.Has("No hash existed for the bundle revuv/"));
    EXPECT_FALSE(source.IsPlaying());
    // The game goes on.
    game.Play("tap \"Bottom UI/JobsBTN\"\nexpect shown Jobs");
}

} // namespace
} // namespace heartwick
