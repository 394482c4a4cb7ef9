/*
 * Fits single nodes to the screen shape in SafeArea::Device, each component at its own moment. One
 * borrows the anchors of the root's SafeArea, one takes the unobstructed rectangle without any
 * allowance, one adjusts its node once on a tall screen, and one rescales whenever the screen's
 * size changes.
 */
#include "presentation/screens/ScreenFitters.h"

#include "presentation/screens/MobileFeaturesUtil.h"
#include "presentation/screens/SafeArea.h"

namespace heartwick
{
namespace
{

// For a ratio of (1.5, 1.2), FitInParent gives 1.2 on both axes and EnvelopeParent 1.5. None still
// scales, each axis by its own ratio, which can distort the node.
Vec2 ScaleFor(UIRatioScaler::Mode mode, Vec2 ratio)
{
    using enum UIRatioScaler::Mode;
    switch (mode)
    {
    case WidthControlsHeight:
        return Vec2(ratio.x);
    case HeightControlsWidth:
        return Vec2(ratio.y);
    case FitInParent:
        return Vec2(std::min(ratio.x, ratio.y));
    case EnvelopeParent:
        return Vec2(std::max(ratio.x, ratio.y));
    default:
        return ratio;
    }
}

} // namespace

void SafeAreaElement::Start()
{
    At<SafeArea>("/").ApplyAnchors(target ? *target : GetNode());
}

AsyncTask UiSafeArea::Fit()
{
    // Copied before the wait, so a change to Device during that frame does not reach this fit.
    const SafeArea::ScreenShape screen = SafeArea::Device;
    co_await NextFrame{};
    GetNode().SetAnchors(screen.Safe.Min / screen.Size, screen.Safe.Max / screen.Size);
    GetNode().SetSizeDelta({0, 0});
    GetNode().SetAnchoredPosition({0, 0});
}

void TallAspectScaler::Describe(Fields& fields)
{
    fields("NewSizeDelta", newSizeDelta);
    fields("PositionDeviation", positionDeviation);
}

void TallAspectScaler::Awake()
{
    if (!MobileFeaturesUtil::IsTallAspect(SafeArea::Device.Size.y / SafeArea::Device.Size.x))
        return;
    Node& element = GetNode();
    const Vec2 size = element.SizeDelta();
    element.SetSizeDelta({newSizeDelta.x > 0 ? newSizeDelta.x : size.x, newSizeDelta.y > 0 ? newSizeDelta.y : size.y});
    element.SetAnchoredPosition(element.AnchoredPosition() + positionDeviation);
}

void UIRatioScaler::Describe(Fields& fields)
{
    fields("AspectMode", AspectMode, {"none", "width", "height", "fit", "cover"});
    fields("BaseCanvasSize", BaseCanvasSize);
    fields("UseParentRect", UseParentRect);
}

void UIRatioScaler::Start()
{
    if (GetNode().Parent())
        return LayOut();
    Log::Error("UI ratio scaler must be a child of a canvas");
    SetEnabled(false);
}

void UIRatioScaler::LateUpdate()
{
    if (lastScreenSize != SafeArea::Device.Size)
        LayOut();
}

void UIRatioScaler::LayOut()
{
    // Remembering the size keeps LateUpdate idle until Device.Size changes; a parent that changes
    // alone does not trigger a new layout.
    lastScreenSize = SafeArea::Device.Size;
    GetNode().SetScale(ScaleFor(AspectMode, At(UseParentRect ? ".." : "/").Size() / BaseCanvasSize));
}

} // namespace heartwick
