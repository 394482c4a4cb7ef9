/*
 * Builds small scenes from markup and checks single widgets, the safe area layout and the rules
 * for screen sizes without running the whole game. A test sets any static device data first,
 * builds the scene, lets time pass in frames, and then reads positions, colours or visibility from
 * the nodes. The device description is shared static state, so tests that change it reset it at
 * the end.
 */
#include "core/save/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SliderBar.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/ResolutionRules.h"
#include "presentation/screens/SafeArea.h"
#include "presentation/toasts/Notifications.h"
#include "presentation/widgets/ButtonFeedback.h"
#include "presentation/widgets/Fader.h"
#include "presentation/widgets/ParticleLayer.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

TEST(Buttons, ADisabledOneDoesNotReactAndComesBackAfterThreeSeconds)
{
    Headless game;
    Node& button = game.Build("<Node><Button interactable='false'/><ButtonScale/><ButtonEnabler/></Node>");
    // At 2.9 seconds the button is still disabled and a press leaves its scale at 1. The further
    // 0.3 passes the three second mark, and the same press shrinks it to 0.95.
    game.Run(2.9);
    button.Get<ButtonScale>()->OnPointerDown({});
    EXPECT_EQ(button.Scale().x, 1);
    game.Run(0.3);
    button.Get<ButtonScale>()->OnPointerDown({});
    EXPECT_EQ(button.Scale().x, 0.95f);
}

TEST(ParticleLayer, EmitsTwiceOffScreenAndPullsParticlesInByHalfTheirLife)
{
    Headless game;
    Node& root = game.Build(R"(<Node>
        <Node name="Magnet" pos="300 700"/>
        <Node name="Pulled"><ParticleSystem lifetime="2 2"/><ParticleLayer MagnetPoint="../Magnet"/></Node>
        <Node name="Away" pos="5000 0"><ParticleSystem lifetime="2 2"/><ParticleLayer/></Node>
      </Node>)");
    const auto count = [&](const char* name) { return root.At<ParticleSystem>(name).Particles().size(); };
    // Both layers are asked for 10. The one at x = 5000 lies off the screen and emits 20.
    root.At<ParticleLayer>("Pulled").Emit(10);
    root.At<ParticleLayer>("Away").Emit(10);
    game.Frame();
    EXPECT_EQ(count("Pulled"), 10U);
    // One second is half of the 2 second lifetime: the particles drawn to the magnet are gone,
    // while the others still have a second to live.
    game.Run(1);
    EXPECT_EQ(count("Pulled"), 0U);
    EXPECT_EQ(count("Away"), 20U);
}

TEST(Fader, ReachesItsEndValuesEvenInOneLongFrame)
{
    Headless game;
    Node& node = game.Build(
        "<Node><AudioSource/><Fader Jukebox='.' FadeImage='Black'/><Node name='Black'><Image/></Node></Node>");
    Fader& fader = node.At<Fader>(".");
    fader.StartTask(fader.FadeIn());
    // A single frame longer than the fade must land on the end values and not overshoot or stop
    // short. The jukebox ends at 0.5 while the master volume reaches 1.
    game.Frame(2);
    EXPECT_EQ(MasterVolume(), 1);
    EXPECT_EQ(fader.Jukebox->Volume(), 0.5f);
    EXPECT_FALSE(node.At("Black").ActiveSelf());

    fader.StartTask(fader.FadeOut());
    game.Frame(2);
    // The fade out ends at a small positive volume, 0.0001, and not at zero.
    EXPECT_NEAR(MasterVolume(), 0.0001, 1e-6);
    EXPECT_EQ(fader.FadeImage->GetColor(), Color::Black());
}

// A canvas of 1080 by 1920 shared by the tests below, with a stretched panel between a top and a
// bottom bar. Tests look the nodes up by these names.
constexpr const char* Frame = R"(<Node size="1080 1920"><SafeArea/>
    <Node name="Jobs" anchor="stretch"/>
    <Node name="Top UI" anchor="top-stretch"><Node name="Achievement"/><Node name="Notifications"><CanvasGroup/><Notifications/></Node></Node>
    <Node name="Bottom UI" anchor="bottom-stretch"/>
    <Node name="Scaled"><UIRatioScaler AspectMode="fit" BaseCanvasSize="540 1920"/></Node>
  </Node>)";

TEST(SafeArea, MovesNothingWithoutCutOuts)
{
    Headless game;
    Node& canvas = game.Build(Frame);
    EXPECT_NEAR(canvas.Get<SafeArea>()->HeightLostInPixels(), -45, 0.01);
    EXPECT_EQ(canvas.At("Jobs").AnchorMax(), Vec2(1, 1));
    game.Frame();
    // The canvas is twice the base width (1080 / 540) but just the base height (1920 / 1920);
    // fitting takes the smaller factor, 1.
    EXPECT_EQ(canvas.At("Scaled").Scale(), Vec2(1, 1));
}

TEST(SafeArea, KeepsTheTopBarBelowANotch)
{
    Headless game;
    // Screen size first, then the lower and upper corners of the usable area, with y counted from
    // the bottom. Here the top 100 of 2400 pixels are cut off. It must be set before the scene is
    // built.
    SafeArea::Device = {{1080, 2400}, {{0, 0}, {1080, 2300}}};
    Node& canvas = game.Build(Frame);
    EXPECT_NEAR(canvas.Get<SafeArea>()->HeightLostInPixels(), 84, 0.01);
    // The bar starts at 2329, so it takes 2400 - 2329 = 71 pixels, fewer than the 100 cut off. The
    // Jobs panel ends at the same height, which leaves neither gap nor overlap.
    EXPECT_FLOAT_EQ(canvas.At("Top UI").AnchorMin().y, 2329.0f / 2400);
    EXPECT_FLOAT_EQ(canvas.At("Jobs").AnchorMax().y, 2329.0f / 2400);
    EXPECT_NEAR(canvas.At<Notifications>("Top UI/Notifications").SafeAreaOffset, 81, 0.01);
    EXPECT_FALSE(canvas.Get<SafeArea>()->BottomAnchor());
    // Static, so without this the notch would remain for later tests.
    SafeArea::Device = {};
}

TEST(SafeArea, KeepsTheBottomBarAboveAHomeStrip)
{
    Headless game;
    // The usable area starts at y = 76, so the strip is at the bottom. The bar takes 60 of those
    // 76 pixels, and the Jobs panel begins where it ends.
    SafeArea::Device = {{1080, 2400}, {{0, 76}, {1080, 2400}}};
    Node& canvas = game.Build(Frame);
    game.Frame();
    EXPECT_EQ(canvas.At("Bottom UI").AnchorMax(), Vec2(1, 60.0f / 2400));
    EXPECT_EQ(canvas.At("Jobs").AnchorMin(), Vec2(0, 60.0f / 2400));
    EXPECT_FALSE(canvas.Get<SafeArea>()->TopAnchor());
    SafeArea::Device = {};
}

TEST(Widgets, EachDoesItsOneThingOnATallScreenWithANotch)
{
    Headless game;
    SafeArea::Device = {{1080, 2400}, {{0, 0}, {1080, 2300}}};
    using Reading = std::function<float(Node&)>;
    // One row for each widget: its markup, how to read its effect, and the expected number.
    // Readers that answer yes or no return a bool, which becomes 1 or 0 as a float. UiSafeArea
    // stops at the usable height of 2300, whereas SafeAreaElement follows the top bar at 2329.
    const struct
    {
        std::string Components;
        Reading Read;
        float Expected;
    } widgets[] = {
        {"<UiSafeArea/>", [](Node& node) { return node.AnchorMax().y; }, 2300.0f / 2400},
        {"<SafeAreaElement/>", [](Node& node) { return node.AnchorMax().y; }, 2329.0f / 2400},
        {"<TallAspectScaler NewSizeDelta='0 70'/>", [](Node& node) { return node.Size().x + node.Size().y; }, 10 + 70},
        {"<TallAspectScaler PositionDeviation='0 5'/>", [](Node& node) { return node.AnchoredPosition().y; }, 5},
        {"<SliderBar/><Scroll/>", [](Node& node) { return node.Get<SliderBar>()->Value(); }, 1},
        {"<Canvas layer='Particle'/><DropdownFixController/>",
         [](Node& node) { return node.Get<Canvas>()->Layer() == "Front UI"; }, true},
        {"<Image/><NotificationAnimator Icons='cash; heart; diamond'/>",
         [](Node& node) { return node.Get<Image>()->GetSprite()->Name() == "heart"; }, true},
        {"<Image sprite='heart'/><FadeOnLoad/>", [](Node& node) { return node.Get<Image>()->Alpha() > 0.9f; }, true},
        {"<Label/><LocalizedNumber Number='12'/>", [](Node& node) { return node.Get<Label>()->Text() == "12"; }, true},
    };
    for (const auto& [components, read, expected] : widgets)
    {
        const std::string widget = "<Node name='Widget' size='10 10'>" + components + "</Node>";
        // Puts the widget next to the SafeArea in the shared canvas, so that it can find the bars
        // and the cut-out around it.
        Node& canvas = game.Build(ReplaceAll(Frame, "<SafeArea/>", "<SafeArea/>" + widget));
        // One wait serves the whole table: by 0.55 seconds the animator must show its second icon,
        // the heart, and the fade must be past 0.9.
        game.Run(0.55);
        EXPECT_FLOAT_EQ(read(canvas.At("Widget")), expected) << components;
    }
    SafeArea::Device = {};
}

TEST(LanguageSelector, TicksItsOwnButtonAndOnlyMarksTheLanguageAsNext)
{
    Headless game;
    Node& popup = game.Build(R"(<Node><Node name="Disclaimer"><Label/></Node><Node name="Flags">
        <Node name="English"><Button/><LanguageSelector Language="0"/><Node name="Check"/></Node>
        <Node name="German"><Button/><LanguageSelector Language="3"/><Node name="Check"/></Node>
      </Node></Node>)");
    EXPECT_FALSE(popup.At("Flags/German/Check").ActiveSelf());
    popup.At<Button>("Flags/German").OnClick.Invoke();
    EXPECT_TRUE(popup.At("Flags/German/Check").ActiveSelf());
    EXPECT_FALSE(popup.At("Flags/English/Check").ActiveSelf());
    // The disclaimer is already in German, while the last check finds the running language still
    // English: the choice is stored for later and not applied.
    EXPECT_TRUE(popup.At<Label>("Disclaimer").Text().starts_with("Haftungsausschluss"));
    EXPECT_EQ(Settings::NextLanguage(), Language::German);
    EXPECT_EQ(Translations::SelectedLanguage(), Language::English);
}

TEST(ResolutionDialog, AsALaunchScreenShowsOnlyOnTheFirstStart)
{
    Headless game;
    const std::string dialog =
        R"(<Node><ResolutionDialogController DialogStyle="launch"/><Node name="Background Transparent"/>
        <Node name="Dialog"><Node name="Bottom Buttons - Scene"/><Node name="Bottom Buttons - Popup"/></Node></Node>)";
    const Node& first = game.Build(dialog);
    EXPECT_TRUE(first.At("Dialog/Bottom Buttons - Scene").ActiveInHierarchy());
    EXPECT_FALSE(first.At("Dialog/Bottom Buttons - Popup").ActiveSelf());
    // The same markup built a second time stays hidden, because showing the first one marked the
    // dialog as seen.
    EXPECT_FALSE(game.Build(dialog).ActiveSelf());
}

TEST(ResolutionRules, OfferWhatFitsTheMode)
{
    const Screen::Resolution display{1920, 1080, 60};
    const std::vector<Screen::Resolution> offered{
        {1280, 720, 60}, {1280, 720, 144}, {1440, 1080, 60}, display, {2560, 1440, 60}};
    // A window must be smaller than the display in both directions: 1440 by 1080 is as tall as the
    // display and drops out. The two rates of 1280 by 720 are merged into one entry.
    EXPECT_EQ(SizesOnOffer(offered, Screen::Mode::Windowed, display),
              (std::vector<ScreenSize>{{1280, 720, {60, 144}}}));
    // A full screen window may match the display but not exceed it, which leaves three sizes;
    // exclusive mode also takes 2560 by 1440, making four.
    EXPECT_EQ(SizesOnOffer(offered, Screen::Mode::FullScreenWindow, display).size(), 3U);
    EXPECT_EQ(SizesOnOffer(offered, Screen::Mode::Exclusive, display).size(), 4U);
    EXPECT_EQ(LargestWindow(offered, display), (Screen::Resolution{1280, 720, 0}));
    // The result is an index: 59 is 9 away from 50, 1 from 60 and 85 from 144, so position 1 wins.
    EXPECT_EQ(NearestRate({50, 60, 144}, 59), 1);
}

} // namespace
} // namespace heartwick
