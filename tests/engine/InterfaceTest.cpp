/*
 * Builds small node trees from XML, plays pointer and key input into them or draws them with a
 * Renderer, and checks rectangles, control values and single pixels. The canvas is 1080 × 1920
 * units with its origin in the middle and y pointing up, while a renderer's pixels count from the
 * top left, so the drawing tests convert between the two. Input goes through the one InputRouter,
 * and a frame of the engine follows it before results are read. Several drawing tests compare a
 * picture repainted in pieces with one drawn afresh.
 */
#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputRouter.h"
#include "engine/render/Renderer.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SliderBar.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

struct InterfaceTest : testing::Test
{
    // The whole gesture falls between two frames, so it has no frame in which the pointer is held.
    // A test that needs the speed of a drag has to step the frames itself.
    void Drag(Vec2 from, Vec2 to)
    {
        input.MovePointer(from);
        input.Press();
        input.MovePointer(to);
        input.Release();
        engine.Frame();
    }
    void Tap(Vec2 point) { Drag(point, point); }
    void Tap(const Node& node) { Tap(node.WorldRect().Center()); }

    Headless engine;
    InputRouter& input = InputRouter::Instance();
};

TEST_F(InterfaceTest, AnchorsMarginsAndScalePlaceANode)
{
    Node& root = engine.Build(R"(<Node anchor="stretch" margin="40 200 40 100">
        <Node name="Corner" anchor="top-right" pos="-10 -20" size="100 50"/>
        <Node name="Scaled" scale="2" rotation="90"><Node name="Inner" pos="10 0" size="20 10"/></Node></Node>)");
    // The margins run left, top, right, bottom: 540 - 40 = 500 to either side, 960 - 200 = 760 at
    // the top and -960 + 100 = -860 at the bottom.
    EXPECT_EQ(root.WorldRect(), (Rect{{-500, -860}, {500, 760}}));
    // The node hangs by its own top right corner: 500 - 10 = 490 and 760 - 20 = 740 give the
    // maximum, and the size is taken off from there.
    EXPECT_EQ(root.At("Corner").WorldRect(), (Rect{{390, 690}, {490, 740}}));
    // The parent's middle is at (760 - 860) / 2 = -50. The quarter turn points the child's x
    // offset of 10 upwards, and the scale doubles it to 20.
    EXPECT_NEAR(root.At("Scaled/Inner").WorldPosition().y, -50 + 20, 0.001);

    Node& corner = root.At("Corner");
    // A change of parent keeps the place in the world, although the new parent has another
    // position and size.
    corner.SetParent(engine.Build(R"(<Node pos="70 70"/>)"));
    EXPECT_EQ(corner.WorldRect(), (Rect{{390, 690}, {490, 740}}));
}

TEST_F(InterfaceTest, GroupsFollowTheirChildrenWithinTheFrame)
{
    Node& list = engine.Build(R"(<Node pivot="0 1" size="300 0"><SizeFitter height="true"/>
        <VerticalGroup padding="10" spacing="5" across="stretch"/>
        <Node name="Text"><Label size="30">Hi</Label><SizeFitter height="true"/></Node>
        <Node name="Row" size="0 40"><HorizontalGroup/><Node size="80 40"/><Node name="Rest"><LayoutElement flex="1"/></Node></Node>
        <Node name="Grid"><GridGroup cell="100 30" spacing="10 10"/><SizeFitter height="true"/><Node/><Node/><Node/></Node>
        </Node>)");
    Layout::Flush();
    const float line = list.At("Text").Size().y;
    // The list is 300 wide less 10 of padding on both sides, so the row has 280; the fixed child
    // takes 80 and the flexible one the remaining 200.
    EXPECT_EQ(list.At("Row/Rest").Size().x, 200);
    // Two cells of 100 with a gap of 10 fit into 280, a third would need 320. Three cells
    // therefore make two rows: 30 + 10 + 30.
    EXPECT_EQ(list.At("Grid").Size().y, 70);
    EXPECT_EQ(list.Size().y, 20 + line + 5 + 40 + 5 + 70);

    list.At<Label>("Text").SetText("Hi\nthere");
    // A hidden child gives up its height and its spacing too, so the grid moves up to one gap
    // below the text.
    list.At("Row").SetActive(false);
    Layout::Flush();
    EXPECT_NEAR(list.At("Text").Size().y, 2 * line, 1);
    EXPECT_EQ(list.At("Grid").WorldRect().Max.y, -10 - list.At("Text").Size().y - 5);
}

TEST_F(InterfaceTest, AnAspectFitterKeepsItsRatioInEachMode)
{
    // Twice as wide as high, in a parent of 400 × 300.
    const std::pair<const char*, Vec2> cases[] = {
        {"width", {120, 60}}, {"height", {180, 90}}, {"fit", {400, 200}}, {"cover", {600, 300}}};
    for (const auto& [mode, size] : cases)
    {
        Node& parent = engine.Build(fmt::format(
            R"(<Node size="400 300"><Node name="Fitted" size="120 90"><AspectFitter mode="{}" ratio="2"/></Node></Node>)",
            mode));
        Layout::Flush();
        EXPECT_EQ(parent.At("Fitted").Size(), size) << mode;

        parent.SetSizeDelta({200, 300});
        Layout::Flush();
        // Only "fit" depends on the narrower width: 200 wide gives 100 high. "cover" still needs
        // the full height of 300 and so stays 600 wide.
        const Vec2 narrower = std::string_view(mode) == "fit" ? Vec2{200, 100} : size;
        EXPECT_EQ(parent.At("Fitted").Size(), narrower) << mode << " in a narrower parent";
    }
}

TEST_F(InterfaceTest, ATapGoesToTheTopmostGraphicThatBlocksIt)
{
    Node& root =
        engine.Build(R"(<Node><Node name="Low"><Image/><Toggle/></Node><Node name="Cover"><Image/></Node></Node>)");
    Toggle& toggle = root.At<Toggle>("Low");
    // The later sibling lies on top and blocks the tap, though it has no control of its own.
    Tap({0, 0});
    EXPECT_FALSE(toggle.IsOn());

    Canvas& raised = root.At("Low").Add<Canvas>();
    // A canvas with a higher order lifts its node above the later sibling, so the same tap now
    // arrives.
    raised.SetSorting("", 1);
    Tap({0, 0});
    EXPECT_TRUE(toggle.IsOn());

    raised.Remove();
    // With the canvas gone the cover is on top again, but it lets taps through. The toggle was on,
    // so being reached turns it off.
    root.At<Image>("Cover").SetBlocksTaps(false);
    Tap({0, 0});
    EXPECT_FALSE(toggle.IsOn());

    // Neither a press let go 300 units away nor a tap on a control that is not interactable may
    // flip the toggle.
    Drag({0, 0}, {300, 0});
    toggle.SetInteractable(false);
    Tap({0, 0});
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(InterfaceTest, AScrollViewClipsScrollsAndSwallowsTheTapOfADrag)
{
    Node& root = engine.Build(R"(<Node size="200 200"><ScrollView/><Node name="List" anchor="top-stretch">
        <VerticalGroup/><SizeFitter height="true"/>
        <Node size="200 200"><Image/><Toggle/></Node><Node size="200 200"/><Node name="Last" size="200 200"><Image/></Node>
        </Node></Node>)");
    ScrollView& scroll = *root.Get<ScrollView>();
    // The third tile reaches from -300 to -500 and would be hit here, but the view ends at -100
    // and clips it.
    EXPECT_FALSE(HitTest({0, -400}));

    // Press and release both land on the first tile, which moves along with the pointer. Only the
    // scrolling in between keeps this from being a click.
    Drag({0, -50}, {0, 10});
    EXPECT_EQ(scroll.Offset(), 60);
    EXPECT_FALSE(root.At<Toggle>("List/[0]").IsOn());

    input.Wheel(-100);
    engine.Frame();
    // Three tiles of 200 make 600, and the view shows 200, so the offset stops at 400 however far
    // the wheel turns.
    EXPECT_EQ(scroll.Offset(), 400);
    EXPECT_EQ(HitTest({0, 0}), root.Find("List/Last"));

    // Shorter content pulls the offset back into range: 400 - 200 leaves 200.
    root.At("List/Last").DestroyNow();
    engine.Frame();
    EXPECT_EQ(scroll.Offset(), 200);
    scroll.ScrollIntoView(root.At("List/[0]"));
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(InterfaceTest, APressEndsWithoutAClickWhenTheGamePauses)
{
    const Toggle& toggle = *engine.Build("<Node><Image/><Toggle/></Node>").Get<Toggle>();
    input.MovePointer({0, 0});
    input.Press();
    // The pause comes while the pointer is down and must end the press for good; going on again
    // does not bring it back.
    engine.Engine().SetPaused(true);
    engine.Engine().SetPaused(false);
    engine.Frame();
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_FALSE(toggle.IsOn());
}

TEST_F(InterfaceTest, AListHiddenWhileItGlidesComesBackAtRest)
{
    Node& root = engine.Build(R"(<Node size="200 200"><ScrollView/><Node anchor="top" size="200 9000"/></Node>)");
    input.MovePointer({0, -90});
    input.Press();
    input.MovePointer({0, 90});
    // The frame between the move and the release lets the view see the pointer travel, which gives
    // the list its speed. Drag() would put both into one frame.
    engine.Frame();
    input.Release();
    engine.Frame();
    const float offset = root.Get<ScrollView>()->Offset();
    // The pointer itself travelled 180, so anything beyond that is gliding. Without it the rest of
    // the test would prove nothing.
    ASSERT_GT(offset, 180);
    root.SetActive(false);
    root.SetActive(true);
    engine.Run(1);
    EXPECT_EQ(root.Get<ScrollView>()->Offset(), offset);
}

TEST_F(InterfaceTest, AHugePictureShowsToItsEndAndSenselessNumbersDoNoHarm)
{
    Node& root = engine.Build(R"(<Node anchor="bottom" size="200 90000">
        <Image radius="4" color="#f00"/><Node name="Odd"><Image radius="4" stripes="3"/><Label fit="true">Hi</Label></Node></Node>)");
    Renderer renderer(135, 240);
    Node& odd = root.At("Odd");
    odd.SetWorldPosition({0, 0});
    // Each value is tried as a height, upright and turned, and then as an angle. The other
    // property is set back to a sensible number first, so that one bad value is at work at a time.
    for (const float value : {NAN, INFINITY, -1e30f, 1e30f})
    {
        odd.SetSizeDelta({20, value});
        renderer.Draw();
        odd.SetRotation(30);
        renderer.Draw();
        odd.SetSizeDelta({20, 20});
        odd.SetRotation(value);
        renderer.Draw();
        odd.SetRotation(0);
    }
    odd.SetActive(false);
    renderer.Draw();
    // The picture stands on the canvas's lower edge and reaches far beyond the top. At 1/8 scale
    // row 200 is 1600 units down, still inside it, and must be red after the odd draws.
    EXPECT_EQ(renderer.RgbAt(67, 200), 0xFF0000U);
}

TEST_F(InterfaceTest, ControlsTakeTheirValuesFromThePlayer)
{
    Node& root = engine.Build(R"(<Node>
        <Node name="Slider" pos="0 300" size="400 40"><Image/><SliderBar/></Node>
        <Node name="Field" pos="0 500"><Image/><Label/><TextField label="." maxLength="4"/></Node>
        <Node name="Menu"><Image/><Label/><Dropdown options="Tea; Cake" caption="." template="List"/>
          <Node name="List" active="false" pos="0 -200"><VerticalGroup/><Node name="Item"><Image/><Button/><Label/></Node></Node>
        </Node></Node>)");
    Drag({0, 300}, {100, 300});
    // The slider spans -200 to 200, so x = 100 is (100 + 200) / 400 of the way.
    EXPECT_EQ(root.At<SliderBar>("Slider").Value(), 0.75f);

    Tap(root.At("Field"));
    // The limit of 4 counts characters, not bytes: "<b>ä" is kept, and Backspace takes away the
    // whole two-byte "ä".
    input.Type("<b>äöü");
    input.Backspace();
    engine.Frame();
    EXPECT_EQ(root.At<TextField>("Field").Text(), "<b>");
    // Typed text must show as typed, so the field turns markup off in its label.
    EXPECT_FALSE(root.At<Label>("Field").Style().RichText);

    Tap(root.At("Menu"));
    // Opening the menu makes a list from the inactive template, with an entry named after each
    // option; the space after the semicolon is not part of the name.
    Tap(root.At("Menu/Dropdown List/Cake"));
    EXPECT_EQ(root.At<Dropdown>("Menu").Value(), 1);
    EXPECT_EQ(root.At<Label>("Menu").Text(), "Cake");
    EXPECT_FALSE(root.Find("Blocker"));
}

TEST_F(InterfaceTest, WhatIsNoTagShowsAsItStands)
{
    // A known tag vanishes from the text even if it is never closed. An end tag without a start, a
    // bad value or an unknown name stays as written. A picture takes up one placeholder character,
    // and a byte that is not UTF-8 becomes the replacement character.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>Hi</b> <color=#f00>you</color>", "Hi you"},
        {"<size=80%>never closed", "never closed"},
        {"I <3 you & 2 > 1", "I <3 you & 2 > 1"},
        {"</b><size=big><color=#12><blink>", "</b><size=big><color=#12><blink>"},
        {"<<b>x", "<x"},
        {"<sprite=3>5", "\uFFFC5"},
        {"bad \xFF byte", "bad \uFFFD byte"},
    };
    for (const auto& [written, shown] : cases)
        EXPECT_EQ(ParseRichText(written, 36).Text, shown);
}

TEST_F(InterfaceTest, FillsTintsAndClipsReachThePixels)
{
    engine.Build(R"(<Node anchor="stretch"><Image solid="true" color="#000"/>
        <Node pos="0 400" size="400 100"><Image radius="10" color="#f00" fillAmount="0.25"/></Node>
        <Node size="400 400"><Image radius="1" color="#0f0" fill="radial" fillAmount="0.25"/></Node>
        <Node pos="0 -400"><Mask/><Node size="400 400"><Image solid="true" color="#00f"/></Node></Node>
        <Node pos="0 800" size="400 200"><Image sprite="night" keepAspect="true"/></Node></Node>)");
    // Wider than the canvas, so that it is letterboxed.
    Renderer renderer(740, 960);
    renderer.Draw();
    // The height of 960 shows the canvas at half size, 540 wide, which leaves bars of 100 at the
    // sides. The canvas's middle is therefore pixel (370, 480), and y is turned over.
    const auto at = [&](int x, int y) { return renderer.RgbAt(370 + x / 2, 480 - y / 2); };
    // A quarter of 400 units is filled from the left edge, from -200 to -100, so -150 is red and
    // -50 shows the black ground.
    EXPECT_EQ(at(-150, 400), 0xFF0000U);
    EXPECT_EQ(at(-50, 400), 0U);
    // A quarter of the circle covers just the upper right; the points below and to the left of it
    // stay black.
    EXPECT_EQ(at(100, 100), 0x00FF00U);
    EXPECT_EQ(at(100, -100), 0U);
    EXPECT_EQ(at(-100, 100), 0U);
    // The blue picture is 400 wide, but the mask's much smaller node cuts it off between 40 and 60
    // units from the middle.
    EXPECT_EQ(at(40, -400), 0x0000FFU);
    EXPECT_EQ(at(60, -400), 0U);
    // A square picture in a box twice as wide as high.
    EXPECT_NE(at(80, 800), 0U);
    // Keeping its shape makes the picture 200 × 200, from -100 to 100, so 120 lies outside on
    // either side.
    EXPECT_EQ(at(120, 800), 0U);
    EXPECT_EQ(at(-120, 800), 0U);
}

// How many pixels of a picture repainted piece by piece differ from a fresh repaint of the same scene.
int PixelsApartFromAWholeRepaint(const Renderer& patched, int width, int height)
{
    // A new renderer has no earlier picture to build on, so it must paint everything. It finds the
    // current scene by itself; width and height must be those of the patched renderer for the
    // pixels to correspond.
    Renderer fresh(width, height);
    fresh.Draw();
    int differing = 0;
    for (int pixel = 0; pixel < width * height; ++pixel)
        differing += patched.RgbAt(pixel % width, pixel / width) != fresh.RgbAt(pixel % width, pixel / width);
    return differing;
}

TEST_F(InterfaceTest, RepaintingOnlyTheChangesGivesTheSamePictureAndAStillFrameDrawsNothing)
{
    Node& root = engine.Build(R"(<Node anchor="stretch"><Image solid="true" color="#fed"/>
        <Node name="A" size="300 300"><Image radius="40" color="#ff000080"/></Node>
        <Node name="B" pos="100 100" size="300 300"><Image radius="40" color="#00ff0080"/></Node>
        <Node name="Text" size="500 80"><Label color="#000" outline="3">One</Label></Node>
        <Node name="Hidden" active="false"><Label/></Node></Node>)");
    Renderer patched(270, 480);
    EXPECT_TRUE(patched.DrawIfRequested());
    // A change nobody can see must not ask for a repaint.
    root.At<Label>("Hidden").SetText("unseen");
    engine.Frame();
    EXPECT_FALSE(patched.DrawIfRequested());

    // The changes build on each other, so a leftover from one would also spoil the later
    // comparisons. The two squares overlap and are half clear, so a new order alone alters the
    // colour where they meet.
    const std::function<void()> changes[] = {
        [&] { root.At<Label>("Text").SetText("A much longer text"); },
        [&] { root.At("A").SetAsLastSibling(); },
        [&] {
            // Both the place it leaves and the place it reaches need painting.
            root.At("B").SetAnchoredPosition({-300, 500});
        },
        [&] { root.At("A").SetActive(false); },
    };
    for (const auto& change : changes)
    {
        change();
        EXPECT_TRUE(patched.DrawIfRequested());
        EXPECT_EQ(PixelsApartFromAWholeRepaint(patched, 270, 480), 0);
    }
}

// A full screen without a graphics card: the canvas stands between bars, and a large picture turns on it, drawn as
// triangles. Each frame repaints only what changed, and the picture stays whole: the disc within its rounded corners
// is its own colour, as a fresh repaint of the last frame shows it too.
TEST_F(InterfaceTest, ALargeTurningPictureStaysWholeOnAFullScreen)
{
    constexpr int Width = 1920, Height = 1080;
    Node& root = engine.Build(R"(<Node anchor="stretch"><Image solid="true" color="#000"/>
        <Node name="Burst" size="1500 1500"><Image radius="200" color="#f00"/></Node>
        <Node name="Spark" pos="-480 900" size="60 60"><Image radius="30" color="#ff0"/></Node></Node>)");
    Renderer patched(Width, Height);
    const auto redPixelsOnTheDisc = [](const Renderer& renderer) {
        // 1920 × 1080 shows the canvas at 0.5625 of its size, around the window's middle.
        constexpr float Radius = 500 * 0.5625f;
        int red = 0, all = 0;
        // Looking at every third pixel both ways is enough for a hole to show and keeps the count
        // quick.
        for (int y = 0; y < Height; y += 3)
            for (int x = 0; x < Width; x += 3)
                if (std::hypot(x - Width / 2.0f, y - Height / 2.0f) < Radius)
                {
                    ++all;
                    red += renderer.RgbAt(x, y) == 0xFF0000U;
                }
        return std::pair(red, all);
    };
    for (int frame = 1; frame <= 12; ++frame)
    {
        root.At("Burst").SetRotation(frame * 7.5f);
        // The spark stays clear of the measured disc: at its nearest, (-480, 420), it is about 638
        // units from the middle, and the disc's radius is 500.
        root.At("Spark").SetAnchoredPosition({-480, 900.0f - frame * 40});
        patched.DrawIfRequested();
    }
    const auto [red, all] = redPixelsOnTheDisc(patched);
    EXPECT_EQ(red, all);

    EXPECT_EQ(PixelsApartFromAWholeRepaint(patched, Width, Height), 0);
}

} // namespace
} // namespace heartwick

namespace heartwick
{
namespace
{

// The typewriter of the date scenes writes a line's rest in a clear colour, so that its words keep their places.
TEST_F(InterfaceTest, AClearColourInATextDrawsNothing)
{
    Node& root = engine.Build(R"(<Node anchor="stretch"><Image solid="true" color="#fff"/>
        <Node name="Text" size="1000 400"><Label size="200" color="#000"/></Node></Node>)");
    Renderer renderer(108, 192);
    const auto darkPixels = [&renderer] {
        // The page is white and the text black, so the lowest byte, blue, is enough to tell them
        // apart.
        int dark = 0;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 108; ++x)
                dark += (renderer.RgbAt(x, y) & 0xFF) < 0x80;
        return dark;
    };
    root.At<Label>("Text").SetText("<color=#00000000>WWWW</color>");
    renderer.Draw();
    EXPECT_EQ(darkPixels(), 0);
    // The same letters in an opaque colour must leave marks, which shows that the count of zero
    // above came from the clear colour.
    root.At<Label>("Text").SetText("<color=#000000>WWWW</color>");
    renderer.Draw();
    EXPECT_GT(darkPixels(), 100);
}

// Without a graphics card a turned picture is drawn by a way of its own, which must blend as the upright way does.
TEST_F(InterfaceTest, ATurnedHalfClearPictureBlendsOverWhatIsBelowAndNowhereElse)
{
    Node& root = engine.Build(R"(<Node anchor="stretch"><Image solid="true" color="#00f"/>
        <Node name="Turned" size="400 400"><Image radius="4" color="#ff000080"/></Node></Node>)");
    Node& turned = root.At("Turned");
    turned.SetRotation(45);
    Renderer patched(270, 480);
    patched.Draw();
    const auto at = [&patched](int x, int y) { return patched.RgbAt(135 + x / 4, 240 - y / 4); };
    const auto isHalfRedOverBlue = [](std::uint32_t rgb) {
        // Allows a difference of 2 for rounding. The sums avoid a subtraction, which would wrap
        // around in unsigned numbers.
        const auto near = [](std::uint32_t channel, std::uint32_t wanted) {
            return channel + 3 > wanted && channel < wanted + 3;
        };
        // An alpha of 0x80 is about half: red becomes 0x80 and 0x7F of the blue below is left.
        return near(rgb >> 16, 0x80) && (rgb >> 8 & 0xFF) == 0 && near(rgb & 0xFF, 0x7F);
    };
    EXPECT_TRUE(isHalfRedOverBlue(at(0, 0))) << std::hex << at(0, 0);
    // Turned by 45 degrees, the square's corner reaches 200 × √2, about 283 units up, so 240 is
    // inside it although the upright square ends at 200.
    EXPECT_TRUE(isHalfRedOverBlue(at(0, 240))) << std::hex << at(0, 240);
    // Inside the upright square, but outside the turned one.
    EXPECT_EQ(at(180, 180), 0x0000FFU);
    EXPECT_EQ(at(-180, -180), 0x0000FFU);

    // Goes from turned to turned and at last back to upright, so the corners of the earlier
    // positions must be cleaned away.
    for (const float degrees : {50.0f, 120.0f, 0.0f})
    {
        turned.SetRotation(degrees);
        EXPECT_TRUE(patched.DrawIfRequested());
        EXPECT_EQ(PixelsApartFromAWholeRepaint(patched, 270, 480), 0) << degrees;
    }
}

} // namespace
} // namespace heartwick
