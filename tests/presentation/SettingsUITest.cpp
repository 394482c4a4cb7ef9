/*
 * Plays short input scripts against a whole game and checks what the settings popup and the title
 * screen do with sound, sparkles, language and redraws. Settings that matter at startup are
 * written by the script before the game gets ready; later changes go through taps, drags or a
 * direct call. Every run has a Driver of its own, but static flags outlive it and are put back by
 * hand.
 */
#include "presentation/screens/SettingsUI.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "driver/Driver.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "presentation/sound/Audio.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr const char* OpenSettings = R"(
tap "Top UI/More Button"
wait 0.5
tap "Popups/More/More Panel/Settings Button"
wait 0.5
)";

TEST(SettingsUI, DraggingTheMusicToZeroPausesItUntilCancel)
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 3");
    game.Play(OpenSettings);
    const AudioSource& music = *Audio::Current()->Music;
    game.Play(R"(drag "Popups/Settings Popup/Dialog/Music Slider/Slider Bar Slider" -300 0)");
    EXPECT_TRUE(music.IsPaused());
    // Going back cancels: the music resumes at 0.2, so the dragged zero was not kept.
    game.Play("back");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.Volume(), 0.2f);
}

TEST(SettingsUI, OnlyTheEffectsSliderPlaysASampleAtItsNewVolume)
{
    Driver game;
    game.Play("include after-tutorial.inc\nwait 3");
    game.Play(OpenSettings);
    const AudioSource& sample = *Audio::Current()->Effect;
    game.Play(R"(drag "Popups/Settings Popup/Dialog/Music Slider/Slider Bar Slider" 100 0)");
    EXPECT_FALSE(sample.IsPlaying());
    // The sample is heard at the dragged value: 500 to the right ends at full volume, 1.
    game.Play(R"(drag "Popups/Settings Popup/Dialog/SFX Slider/Slider Bar Slider" 500 0)");
    EXPECT_TRUE(sample.IsPlaying());
    EXPECT_EQ(sample.Volume(), 1);
}

bool SparklesAfterATap(bool particlesOff)
{
    Driver game;
    // The setting is written ahead of the included script, and {:d} prints the bool as 1 or 0,
    // which suits an int setting.
    game.Play(fmt::format("set SettingsParticlesOff int {:d}\ninclude after-tutorial.inc", particlesOff));
    game.Play(R"(tap "Bottom UI/JobsBTN")");
    return game.Find("Touch Particles/FingerPulseParticle")->At<ParticleSystem>(".").IsPlaying();
}

TEST(SettingsUI, ATapSparkles)
{
    EXPECT_TRUE(SparklesAfterATap(false));
}

TEST(SettingsUI, WithParticlesOffATapLeavesNoSparkles)
{
    EXPECT_FALSE(SparklesAfterATap(true));
}

TEST(SettingsUI, OKKeepsTheAdsOptOutAndInAnEventTheLanguage)
{
    Driver game;
    game.Play("include returning-player.inc\nset SettingsAdsDisabled int 1\nset SettingsLanguage int 3\nready\nwait 3");
    // Raised after loading but before the popup opens, which is what hides the language row. The
    // saved language is 3, German; OK is then called with English pending, and German has to
    // survive.
    Universe::PES = true;
    Node& popup = *game.Find("Popups/Settings Popup");
    popup.SetActive(true);
    EXPECT_FALSE(popup.At("Dialog/Language").ActiveSelf());
    SettingsUI::NextLanguage = Language::English;
    popup.Get<SettingsUI>()->OnOK();
    // The flag is static and would otherwise carry over into later tests.
    Universe::PES = false;
    EXPECT_TRUE(Settings::AdsDisabled());
    EXPECT_EQ(Settings::NextLanguage(), Language::German);
}

// The title runs before the settings are loaded, and reads the effects volume by itself.
float JingleVolume(Driver& game)
{
    game.Play("wait 0.2\ndismiss \"Graphics Dialog/Dialog/Bottom Buttons - Scene/Play Button\"\nwait 1");
    return Scene::Top().At<AudioSource>("Main Camera/Audio Source").Volume();
}

TEST(TitleScreen, PlaysItsJingleAtTheSavedEffectsVolume)
{
    Driver game;
    game.Play("set SettingsEffects float 0.3");
    EXPECT_EQ(JingleVolume(game), 0.3f);
}

TEST(TitleScreen, OnTheFirstStartLeavesTheEffectsTheirOwnDefault)
{
    Driver game;
    // With nothing saved the jingle plays at 0.5, yet once the settings are loaded the effects
    // stand at 0.2, so the title must not store the volume it used.
    EXPECT_EQ(JingleVolume(game), 0.5f);
    game.Play("ready");
    EXPECT_EQ(Settings::EffectsVolume(), 0.2f);
}

// A new player's title may wait long for its terms to be accepted; its burst and sparkles move on at a few steps a
// second, and between them nothing asks for the picture to be drawn again.
TEST(TitleScreen, WaitingForTheTermsItAsksForFewFramesAndStillMoves)
{
    constexpr int FramesPerSecond = 60;
    constexpr int Seconds = 3;
    constexpr int MostSteps = 12 * Seconds;
    Driver game;
    // Past the graphics dialog of the first start, and then the maker's logo.
    game.Play("set DO-NOT-BACKUPResolutionDialogSceneSeen int 1");
    game.Wait(4, FramesPerSecond);
    ASSERT_TRUE(game.IsShown("Popups/Terms Of Use Popup"));
    const float turned = game.Find("Pinebrook Title/Burst")->Rotation();
    // Throws away a request left over from the wait above, so that the count covers the measured
    // frames alone.
    World::Instance().TakeRedrawRequest();
    int asked = 0;
    for (int frame = 0; frame < FramesPerSecond * Seconds; ++frame)
    {
        game.Frame(1.0 / FramesPerSecond);
        asked += World::Instance().TakeRedrawRequest();
    }
    // In 3 seconds 180 frames run, and between 4 and 36 of them may ask for a redraw: enough for
    // visible motion, far below the full rate.
    EXPECT_GT(asked, Seconds);
    EXPECT_LE(asked, MostSteps);
    EXPECT_NE(game.Find("Pinebrook Title/Burst")->Rotation(), turned);
}

} // namespace
} // namespace heartwick
