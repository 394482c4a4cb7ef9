/*
 * Moves the scene's bars, panels and popups into the part of the screen that Device reports as
 * unobstructed. SetUp does the work once, on whichever comes first: Start, HeightLostInPixels or
 * ApplyAnchors. It turns the pixel rectangle into anchors, which are fractions of the screen, and
 * moves an edge only if enough of it is cut off. The results stay in the members, so Device must
 * have its final shape before the first of those calls; a later change to it is not picked up
 * here.
 */
#include "presentation/screens/SafeArea.h"

#include "presentation/screens/MobileFeaturesUtil.h"
#include "presentation/toasts/Notifications.h"

#include <array>

namespace heartwick
{
namespace
{

// How far the bars may reach into a cut-out, in pixels.
constexpr float TopAllowance = 29;
constexpr float BottomAllowance = 16;
// A cut-out smaller than this share of the screen moves nothing.
constexpr float SmallestCut = 0.01f;
constexpr float BannerClearance = 10;

// Paths below this node. A moved top edge gives each panel found a new upper anchor, and a moved
// bottom edge a new lower one.
constexpr auto Panels = std::to_array<std::string_view>({"Girls",
                                                         "Jobs",
                                                         "Hobbies",
                                                         "Stats",
                                                         "Store Revamp",
                                                         "Reset",
                                                         "Popups/Task System",
                                                         "Popups/More",
                                                         "Popups/Offline Progress",
                                                         "Popups/Download Content Popup",
                                                         "Popups/Intro Tutorial",
                                                         "Popups/Support Popup",
                                                         "Popups/Confirm Purchase",
                                                         "Popups/Confirm Tutorial Purchase",
                                                         "Popups/Album Popup",
                                                         "Popups/Gild Popup",
                                                         "Popups/Store Help",
                                                         "Popups/Settings Popup",
                                                         "Popups/Memory Album",
                                                         "Popups/Skip Level Popup",
                                                         "Popups/Reset Info Popup",
                                                         "Popups/Credits"});

void SetAnchorMin(const Ref<Node>& node, Vec2 anchor)
{
    // An empty reference is skipped, so a path that Find cannot resolve does no harm to the rest
    // of a loop.
    if (node)
        node->SetAnchors(anchor, node->AnchorMax());
}

void SetAnchorMax(const Ref<Node>& node, Vec2 anchor)
{
    if (node)
        node->SetAnchors(node->AnchorMin(), anchor);
}

} // namespace

SafeArea::ScreenShape SafeArea::Device;

bool SafeArea::MatchesResolution(int width, int height)
{
    return Device.Size == Vec2(width, height);
}

float SafeArea::HeightLostInPixels()
{
    SetUp();
    return safeAreaHeight;
}

void SafeArea::ApplyAnchors(Node& rect, bool setAnchorMin, bool setAnchorMax)
{
    SetUp();
    // With no cut-out the anchors lie outside 0 to 1, because the allowances are still counted in.
    // Applying them then would stretch the node past the screen, so it keeps its own.
    if (topAnchor || bottomAnchor)
        rect.SetAnchors(setAnchorMin ? anchorMin : rect.AnchorMin(), setAnchorMax ? anchorMax : rect.AnchorMax());
}

void SafeArea::SetUp()
{
    // The flag is set before the work begins and its old value tested, so a second call returns at
    // once and the canvas is not widened twice.
    if (std::exchange(hasInit, true))
        return;
    // On a screen 2000 high whose safe part runs from 66 to 1900, the lower anchor is (66 - 16) /
    // 2000 = 0.025 and the upper (1900 + 29) / 2000 = 0.9645. These pass the tests against 0.01
    // and 0.99, so both edges move.
    anchorMin = (Device.Safe.Min - Vec2{0, BottomAllowance}) / Device.Size;
    anchorMax = (Device.Safe.Max + Vec2{0, TopAllowance}) / Device.Size;
    topAnchor = anchorMax.y < 1 - SmallestCut;
    bottomAnchor = anchorMin.y > SmallestCut;
    if (topAnchor)
        MoveTopEdge();
    if (bottomAnchor)
        MoveBottomEdge();

    // In the same example the anchors leave out (0.025 - 0.9645 + 1) * 2000 = 121 pixels. The
    // allowances of 29 + 16 = 45 bring that to 166, which is the whole cut of 66 + 100.
    const float allowances = (topAnchor ? TopAllowance : 0) + (bottomAnchor ? BottomAllowance : 0);
    const float cutHeight = (anchorMin.y - anchorMax.y + 1) * Device.Size.y;
    safeAreaHeight = allowances + cutHeight;

    // On a wide screen the canvas widens, so that the interface keeps its size after losing height.
    if (allowances > 0 && MobileFeaturesUtil::IsWideAspect(Device.Size.y / Device.Size.x))
    {
        // The screen's ratio times the node's height is the width that fills the screen. The extra
        // width comes on top of that, and the height stays as it was.
        const float height = GetNode().Size().y;
        GetNode().SetSize({Device.Size.x / Device.Size.y * height + allowances + cutHeight / 2, height});
    }
}

void SafeArea::MoveTopEdge()
{
    for (const std::string_view panel : Panels)
        SetAnchorMax(Find(panel), anchorMax);
    // The phone is anchored at mid-width, so it takes only the height from the safe area and not
    // its sides.
    SetAnchorMax(Find("Cellphone"), {0.5f, anchorMax.y});
    Node& bar = At("Top UI");
    // Both anchors get the same y, so the bar hangs from one line instead of stretching. The
    // background's lower anchor then meets that line from above.
    bar.SetAnchors({bar.AnchorMin().x, anchorMax.y}, anchorMax);
    SetAnchorMin(Find("Top UI BG"), {0, anchorMax.y});

    // The strip above the line in pixels, plus the clearance: an upper anchor of 0.9645 on a
    // height of 2000 gives 71 + 10 = 81.
    const float bannerRest = (1 - anchorMax.y) * Device.Size.y + BannerClearance;
    bar.At("Achievement").SetLocalPosition({0, bannerRest});
    bar.At<Notifications>("Notifications").SafeAreaOffset = bannerRest;
}

void SafeArea::MoveBottomEdge()
{
    for (const std::string_view panel : Panels)
        SetAnchorMin(Find(panel), anchorMin);
    SetAnchorMin(Find("Cellphone"), {0.5f, anchorMin.y});
    Node& bar = At("Bottom UI");
    // As with the top bar, both anchors share one y. The background and the gradient get their
    // upper anchors on that line, at the right edge of the full screen.
    bar.SetAnchors(anchorMin, {bar.AnchorMax().x, anchorMin.y});
    SetAnchorMax(Find("Bottom UI BG"), {1, anchorMin.y});
    SetAnchorMax(Find("Bottom UI Gradient"), {1, anchorMin.y});
}

} // namespace heartwick
