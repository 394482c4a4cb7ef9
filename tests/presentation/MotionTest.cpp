/*
 * Tests the easing curves, the noise, the spring, and the tweens and components that move things
 * on screen. The pure functions are compared with values worked out by hand. The others run in a
 * headless game, where time passes through Frame and Run, so the checks depend on the sum of the
 * times before them.
 */
#include "presentation/motion/AnimatedEnable.h"
#include "presentation/motion/Easings.h"
#include "presentation/motion/JuicyNoise.h"
#include "presentation/motion/OnEnableEffect.h"
#include "presentation/motion/Spring.h"
#include "presentation/motion/Tweens.h"
#include "presentation/motion/Wiggle.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

namespace Easings = JuicyTansyEasings;

TEST(Easings, EveryCurveRunsFromZeroToOneAndMirrorsItsFamily)
{
    for (const std::string_view name : Easings::Styles)
    {
        // This curve doesn't quite meet its ends: it starts about 0.0005 below zero and finishes
        // as much above one.
        const float miss = name == "Elastic/InOut" ? 0.5f / 1024 : 0;
        EXPECT_NEAR(Easings::Get(name)(0), -miss, 1e-6) << name;
        EXPECT_NEAR(Easings::Get(name)(1), 1 + miss, 1e-6) << name;
        // Quad/In becomes Quad/Out and the other way round. An InOut name contains neither pattern
        // at its end, so it stays as it is and is checked against itself.
        const std::string mirror =
            name.ends_with("/In") ? ReplaceAll(name, "/In", "/Out") : ReplaceAll(name, "/Out", "/In");
        for (const float k : {0.1f, 0.3f, 0.8f})
            EXPECT_NEAR(Easings::Get(name)(k), 1 - Easings::Get(mirror)(1 - k), 1e-5) << name << " at " << k;
    }
}

TEST(Easings, GiveTheirKnownValuesHalfway)
{
    // The power curves give 0.5 to the power of 2, 3, 4 and 5, and Expo/In gives 2 to the power of
    // -5. Names are case-sensitive: back/out isn't known and gives the 0.5 of a straight line.
    const std::pair<const char*, float> cases[] = {{"Quad/In", 0.25f},
                                                   {"Cubic/In", 0.125f},
                                                   {"Quart/In", 0.0625f},
                                                   {"Quint/In", 0.03125f},
                                                   {"Sine/Out", 0.70711f},
                                                   {"Expo/In", 0.03125f},
                                                   {"Circle/Out", 0.86603f},
                                                   {"Back/Out", 1.0877f},
                                                   {"Bounce/Out", 0.76563f},
                                                   {"back/out", 0.5f},
                                                   {"", 0.5f}};
    for (const auto& [name, value] : cases)
        EXPECT_NEAR(Easings::Get(name)(0.5f), value, 1e-4) << name;
    EXPECT_EQ(Easings::Loop(Easings::Linear)(0.75f), 0.5f);
}

TEST(Noise, IsBoundedAndSmoothThroughTheOrigin)
{
    EXPECT_NEAR(JuicyNoise::Generate(0, 0), 0, 1e-4);
    // Runs from below zero to almost 300. A step of 0.001 may change the value by 0.02 at most, so
    // a jump at a cell's edge would show.
    for (float x = -3; x < 300; x += 0.37f)
    {
        EXPECT_LE(std::abs(JuicyNoise::Generate(x, x / 3)), 1);
        EXPECT_NEAR(JuicyNoise::Generate(x, 0), JuicyNoise::Generate(x + 0.001f, 0), 0.02);
        EXPECT_NEAR(JuicyNoise::Generate(x), JuicyNoise::Generate(x + 0.001f), 0.02);
    }
    // Half a cell from the hashes 151 and 160, whose gradients are 8 and 1.
    EXPECT_NEAR(JuicyNoise::Generate(0.5f), 0.395 * 0.31640625 * (4 - 0.5), 1e-5);
}

TEST(Spring, IgnoresAFrameUnderAMillisecondAndSettlesExactly)
{
    Headless game;
    float position = 0;
    float velocity = 0;
    game.Frame(0.0009);
    EXPECT_EQ(Easings::Spring(position, 1, velocity, 125, 0.3f, 10), 0);
    game.Frame(0.0015);
    // Of the 1.5 milliseconds one whole millisecond counts: a pull of 125 on a mass of 0.3, times
    // 0.001 twice, moves it by about 0.0004.
    EXPECT_NEAR(Easings::Spring(position, 1, velocity, 125, 0.3f, 10), 125 / 0.3 / 1e6, 1e-7);
    for (int frame = 0; frame < 30; ++frame)
    {
        game.Frame();
        position = Easings::Spring(position, 1, velocity, 125, 0.3f, 10);
    }
    // Compared exactly: the spring must land on its target and not just come near it.
    EXPECT_EQ(position, 1);
}

TEST(Tweens, OvershootExceptInColourAndEndOnTheirTarget)
{
    Headless game;
    Node& node = game.Build("<Node><Image/></Node>");
    Image& image = node.At<Image>(".");
    // With a duration of zero the target is reached as the task starts, before any frame.
    image.StartTask(JuicyTansyTween::TweenAnchorPosition(node, 0, {0, 0}, {5, 6}, Easings::Linear));
    EXPECT_EQ(node.AnchoredPosition(), Vec2(5, 6));

    const Color grey{0.5f, 0.5f, 0.5f, 1};
    image.StartTask(JuicyTansyTween::TweenScale(node, 1, {0, 0}, {2, 2}, Easings::Back::Out));
    image.StartTask(JuicyTansyTween::TweenColor(image, 1, Color::Black(), grey, Easings::Back::Out));
    // Just past halfway the curve is at about 1.1, so the scale is near 2.2, beyond its target.
    // The colour must already stand at grey, without going past it.
    game.Run(0.55);
    EXPECT_GT(node.Scale().x, 2.1f);
    EXPECT_EQ(image.GetColor(), grey);
    // 1.15 seconds in all, so the tween of one second is over.
    game.Run(0.6);
    EXPECT_EQ(node.Scale(), Vec2(2, 2));
}

TEST(Tweens, TheEmptyOneTakesAFrame)
{
    Headless game;
    const TaskHandle task = game.Build("<Node><Image/></Node>").At<Image>(".").StartTask(JuicyTansyTween::Tween());
    EXPECT_TRUE(task.IsRunning());
    game.Frame();
    EXPECT_FALSE(task.IsRunning());
}

TEST(PopIn, TakesTurnsByOrderAndIsNotHeldUpByAHiddenEffect)
{
    Headless game;
    // The root starts hidden, so that a single SetActive enables all the effects together.
    std::string xml = "<Node active='false'>";
    for (const char* order : {"0.7", "0.2", "0.5", "0.1"})
        xml += fmt::format("<Node><OnEnableEffect Order='{}' MyEffects='.'/><OnEnableEffectChild Scale='true'/></Node>",
                           order);
    Node& root = game.Build(xml + "</Node>");
    root.SetActive(true);
    // This element has the lowest order, 0.1, so the others would wait for it if a hidden one kept
    // its turn.
    root.Child(3).SetActive(false);

    game.Run(0.2);
    // The remaining orders are 0.2, 0.5 and 0.7 for the children 1, 2 and 0, and whoever starts
    // earlier has grown further by now.
    EXPECT_GT(root.Child(1).Scale().x, root.Child(2).Scale().x);
    EXPECT_GT(root.Child(2).Scale().x, root.Child(0).Scale().x);
    game.Run(1.2);
    // This includes the hidden element, which must not be left at a partial scale.
    for (const Ref<Node>& element : root.Children())
        EXPECT_EQ(element->Scale(), Vec2(1, 1));
}

TEST(AnimatedEnable, SlidesTheDialogToItsOwnPlaceAndDarkensTheBackground)
{
    Headless game;
    Node& popup = game.Build(
        "<Node pos='0 40'><Image/><AnimatedEnable StartY='900' AnimateBackground='true'/><Node name='Dialog'/></Node>");
    EXPECT_EQ(popup.At("Dialog").LocalPosition().y, 900);
    EXPECT_EQ(popup.Get<Image>()->Alpha(), 0);
    game.Run(0.5);
    // The dialog comes in from 900 and ends at 40, the height in the popup's own pos.
    EXPECT_EQ(popup.At("Dialog").LocalPosition().y, 40);
    EXPECT_EQ(popup.Get<Image>()->GetColor(), Color::FromBytes(103, 21, 74, 128));
}

TEST(Wiggle2, WaitsShakesAndReturns)
{
    Headless game;
    Node& icon = game.Build("<Node rotation='15'><Wiggle2/></Node>");
    // One second of rest and five of shaking: still at 0.9, shaking at 5.9, and done by 6.4.
    icon.Get<Wiggle2>()->Init(1, 5, 50);
    game.Run(0.9);
    EXPECT_EQ(icon.Rotation(), 15);
    game.Run(5);
    EXPECT_NE(icon.Rotation(), 15);
    EXPECT_FALSE(icon.Get<Wiggle2>()->IsDone());
    game.Run(0.5);
    // Back at the 15 degrees it had before, not at zero.
    EXPECT_FLOAT_EQ(icon.Rotation(), 15);
    EXPECT_TRUE(icon.Get<Wiggle2>()->IsDone());
}

} // namespace
} // namespace heartwick
