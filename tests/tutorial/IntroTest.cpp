/*
 * Plays the character introductions and the tutorial guide in a running game and checks what the
 * player sees. The fixture starts the game past its tutorial, and the tests then drive
 * IntroProvider, which shows an introduction in a popup, or IntroScreen, which shows the guide's
 * speech box. Lines come from the shared table Universe::Localizations, which tests fill before
 * they start an introduction. Time passes only where a test waits or plays a script, so the waits
 * are part of what is checked.
 */
#include "content/packages/AssetBundleManager.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "driver/Driver.h"
#include "romance/character/Girl.h"
#include "tutorial/GenericIntroduction.h"
#include "tutorial/IntroProvider.h"
#include "tutorial/IntroScreen.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

const std::string popup = "Popups/Girl Introduction";

// Never finishes loading.
class StalledIntroduction final : public Introduction
{
public:
    Ref<Girl> GetGirl() const override { return Girl::FindGirl(GirlName::Revuv); }
    Color BackgroundColor() const override { return Color::Black(); }
    void Update(IntroProvider&) override {}
    void OnClick(IntroProvider&) override { ADD_FAILURE() << "A tap got through while loading"; }
    // The wait of a billion seconds outlasts any test, so the provider stays in its loading state
    // until it is skipped.
    AsyncTask Initialize(IntroProvider&, SpritePtr) override { co_await Seconds(1e9); }
    void Destroy(IntroProvider&) override { ++Destroyed; }

    // Counts the calls, so that a test can tell one clean-up from none or from two.
    int Destroyed = 0;
};

class Intro : public testing::Test
{
protected:
    Intro()
    {
        game.Play("include after-tutorial.inc\nwait 1");
        Girl::FindGirl(GirlName::Revuv)->SetHearts(1);
    }

    static IntroProvider& Provider() { return *IntroProvider::Current(); }
    static IntroScreen& Guide() { return *IntroScreen::Current(); }
    static std::string GuideText() { return Guide().At<Label>("Speech Box/Text").Text(); }

    static void AddLine(const std::string& id, const std::string& english, const std::string& note = {})
    {
        auto line = std::make_shared<LocalizationToken>();
        line->Id = id;
        line->English = english;
        line->Note = note;
        Universe::Localizations.Add(id, line);
    }

    // Returns after two seconds of game time, when the first line can be read and tapped on.
    void Introduce(GirlName girl)
    {
        Provider().Initialize(std::make_shared<GenericIntroduction>(Girl::FindGirl(girl)));
        game.Wait(2);
    }

    Driver game;
};

TEST_F(Intro, ShowsALineATapAndChangesThePictureOnlyWhereOneIsNamed)
{
    // Without this the game's own lines would stay in the table beside the planted ones, and the
    // line missing at number 5 might exist.
    Universe::Localizations.Clear();
    AddLine("Revuv_StoryIntro1", "One", "dado_mad");
    AddLine("Revuv_StoryIntro2", "Two");
    AddLine("Revuv_StoryIntro3", "Three", "dado_shyNSFW");
    AddLine("Revuv_StoryIntro4", "Four", "no such picture");
    AddLine("Revuv_StoryIntro6", "After a gap");
    Introduce(GirlName::Revuv);

    // The second line names no picture and the fourth an unknown one, so both keep the picture
    // before them. The third names "dado_shyNSFW" and shows "dado_shy". The tap on the fourth page
    // ends the introduction, as number 5 is missing and number 6 isn't reached.
    const std::pair<const char*, const char*> pages[] = {
        {"One", "dado_mad"}, {"Two", "dado_mad"}, {"Three", "dado_shy"}, {"Four", "dado_shy"}};
    for (const auto& [text, picture] : pages)
    {
        EXPECT_EQ(Provider().TextBox->Text(), text);
        EXPECT_EQ(Provider().Portrait->GetSprite()->Name(), picture);
        game.Tap(popup + "/Next Button");
    }
    // Skipping again while it fades out must not start the fade afresh.
    game.Wait(0.7);
    // The two waits around this call make 1.2 seconds, enough for one fade. A fade begun afresh
    // here would have had only 0.5 seconds.
    Provider().Skip(false);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown(popup));
}

TEST_F(Intro, PlaysItsLinesWithoutTheArtPackage)
{
    // The script has to allow this error before the package is marked as not initialized, as the
    // introduction then runs into it.
    game.Play("allow \"must be initialized\"");
    GameState::AssetManager->Initialized = false;
    Introduce(GirlName::Dado);
    EXPECT_TRUE(Provider().TextBox->Text().starts_with("Lantern Night, again."));
    game.Tap(popup + "/Next Button");
    EXPECT_FALSE(Provider().TextBox->Text().starts_with("Lantern Night, again."));
    EXPECT_FALSE(Provider().Portrait->GetSprite());
}

TEST_F(Intro, AStalledLoadCanBeSkippedAfterEightSeconds)
{
    const auto stalled = std::make_shared<StalledIntroduction>();
    Provider().Initialize(stalled);
    game.Wait(4);
    EXPECT_EQ(Provider().At<Label>("Loading Text").Text(), "Taking longer than usual...");
    EXPECT_FALSE(game.IsShown(popup + "/Skip Button"));
    // This tap lands while the introduction loads, and StalledIntroduction::OnClick fails the test
    // if it is passed on.
    game.Tap(popup);
    // With the 4 seconds before, 9 have passed, which is beyond the eight after which the skip
    // button appears.
    game.Wait(5);
    game.Tap(popup + "/Skip Button");
    game.Wait(1.2);
    EXPECT_FALSE(game.IsShown(popup));
    EXPECT_EQ(stalled->Destroyed, 1);
}

TEST_F(Intro, ThanksDoNotInterruptAChapterThatOpensTheGame)
{
    AddLine("ZIvi_20_Mobile", "Tap a job");
    Guide().JobIntro();
    // The chapter is still open, so the thanks are dropped. After OnClose the same call shows its
    // own line.
    Guide().DiamondPurchase("Thank you");
    EXPECT_EQ(GuideText(), "Tap a job");

    Guide().OnClose();
    Guide().DiamondPurchase("Thank you");
    EXPECT_EQ(GuideText(), Universe::Localizations["ZIvi_Thanks"].English);
}

TEST_F(Intro, AnEventTutorialPlaysTheStepsOfItsFlag)
{
    // The flag is matched without regard to case, so "TUTORIAL" and "tutorial" both belong to the
    // tutorial and the "Goals" step between them is passed over.
    Universe::PesTutorial = {{1, "TUTORIAL", "", LocalizationContext("First")},
                             {2, "Goals", "", LocalizationContext("Other")},
                             {3, "tutorial", "", LocalizationContext("Last")}};
    // No step has this flag, so the guide stays hidden.
    Guide().StartPesTutorialWithCustomFlags("Nothing");
    EXPECT_FALSE(Guide().GetNode().ActiveSelf());

    Guide().PESStart();
    EXPECT_EQ(GuideText(), "First");
    Guide().NextButton();
    EXPECT_EQ(GuideText(), "Last");
    EXPECT_EQ(Guide().At<Label>("Speech Box/Next Button/Text").Text(), "OK");
    Guide().NextButton();
    EXPECT_FALSE(Guide().GetNode().ActiveSelf());
}

} // namespace
} // namespace heartwick
