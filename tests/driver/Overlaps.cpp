#include "driver/Overlaps.h"

#include "engine/input/InputRouter.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace heartwick
{
namespace
{

// Less than this in either direction is the edge of a letter's smoothing, not an overlap; at the screenshots' scale
// it is a pixel.
constexpr float LeastOverlap = 2;
// As clear as the painter leaves undrawn.
constexpr float Clear = 0.004f;
// A picture at least this opaque hides what is under it; the shade behind a popup is half so.
constexpr float Covering = 0.4f;

// A node as it is drawn: where, in what order, and whether the player reads or taps it there.
struct Drawn
{
    Node* Where;
    std::tuple<int, int, std::size_t> Order;
    Rect Area;
    bool Taps = false;
    bool Reads = false;
    // Whether something under it can be seen through it, or tapped.
    bool Covers = false;
};

bool HasLetters(const Label& label)
{
    return std::ranges::any_of(label.Text(),
                               [](char letter) { return !std::isspace(static_cast<unsigned char>(letter)); });
}

// The most opaque of the node's pictures, or of its letters, as drawn.
float Opacity(const Node& node, const DrawState& state, bool letters)
{
    float most = 0;
    for (const Visual* visual : node.Visuals())
        if (const auto* graphic = dynamic_cast<const Graphic*>(visual);
            graphic && graphic->IsEnabled() && (dynamic_cast<const Label*>(graphic) != nullptr) == letters)
            most = std::max(most, graphic->Alpha());
    return most * state.Tint.A;
}

std::vector<Drawn> DrawnNodes()
{
    Layout::Flush();
    std::vector<Drawn> drawn;
    WalkShowing(World::Instance().Top(), [&drawn](Node& node, const DrawState& state) {
        Drawn each{&node, {state.Layer, state.Order, drawn.size()}, state.ToWorld.Bounds(state.LocalRect)};
        each.Taps = state.TakesTaps && state.Tint.A > Clear && NearestTapHandler(node) == &node;
        each.Covers = Opacity(node, state, false) >= Covering;
        if (const Ref<Label> label = node.Get<Label>();
            label && label->IsEnabled() && Opacity(node, state, true) > Clear && HasLetters(*label) && !each.Taps)
        {
            each.Reads = true;
            each.Area = state.ToWorld.Bounds(label->InkRect());
        }
        each.Area = each.Area.Intersection(state.Clip);
        drawn.push_back(each);
        return true;
    });
    return drawn;
}

bool Meets(const Rect& area)
{
    const Vec2 size = area.Max - area.Min;
    return size.x >= LeastOverlap && size.y >= LeastOverlap;
}

bool Holds(const Rect& outer, const Rect& inner)
{
    return outer.Intersection(inner) == inner;
}

float AreaOf(const Rect& rect)
{
    return (rect.Max.x - rect.Min.x) * (rect.Max.y - rect.Min.y);
}

// Whether one thing is many times the size of another.
bool IsFarLarger(const Rect& large, const Rect& small)
{
    constexpr float LargeToSmall = 4;
    return AreaOf(large) >= LargeToSmall * AreaOf(small);
}

// A thing that lies mostly on something far larger that takes taps and is drawn before it stands on that as on a
// surface: a button at the side of a character's picture that is tapped too. A button that meets a word or another
// button is no larger than a few of them.
bool StandsOn(const Drawn& thing, const Drawn& surface)
{
    constexpr float MostlyWithin = 0.5f;
    return surface.Taps && IsFarLarger(surface.Area, thing.Area) &&
           AreaOf(surface.Area.Intersection(thing.Area)) >= MostlyWithin * AreaOf(thing.Area);
}

// A thing on the face of a button drawn before it, within the button's edges, is part of what that button shows: a
// line on a card that is tapped as a whole, or a small button on it. A button that hides the most of the one under it
// leaves that one nothing to be tapped by.
bool LiesOnFaceOf(const Drawn& thing, const Drawn& button)
{
    constexpr float MostHidden = 0.5f;
    return button.Taps && Holds(button.Area, thing.Area) &&
           (!thing.Taps || AreaOf(thing.Area) < MostHidden * AreaOf(button.Area));
}

// Something that takes taps, drawn over a thing and holding it whole, is a sheet over the screen when it spans the
// screen (a popup's shade that closes the popup, over whatever was there before), or, over text, when it is far larger
// (a catcher of a tap anywhere). One that holds only a part of it cuts it, and a card smaller than the screen over a
// button swallows the button's taps.
bool IsSheetOver(const Drawn& sheet, const Drawn& thing, const Rect& screen)
{
    constexpr float MostOfTheScreen = 0.9f;
    const bool spansScreen = AreaOf(sheet.Area.Intersection(screen)) >= MostOfTheScreen * AreaOf(screen);
    return sheet.Taps && Holds(sheet.Area, thing.Area) &&
           (spansScreen || (!thing.Taps && IsFarLarger(sheet.Area, thing.Area)));
}

// The whole screen: the outermost canvas that holds the node looked at.
Rect ScreenOf(const Node& within)
{
    Rect screen = within.WorldRect();
    for (const Node* node = &within; node; node = node->Parent().Pointer())
        if (node->Get<Canvas>())
            screen = node->WorldRect();
    return screen;
}

bool IsRelated(const Node& one, const Node& other)
{
    return one.IsWithin(other) || other.IsWithin(one);
}

} // namespace

std::vector<std::pair<Ref<Node>, Ref<Node>>> FindOverlaps(const Node& within)
{
    std::vector<Drawn> drawn = DrawnNodes();
    const Rect screen = ScreenOf(within);
    std::ranges::stable_sort(drawn, {}, &Drawn::Order);

    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if ((drawn[i].Reads || drawn[i].Taps) && !drawn[i].Area.IsEmpty() && drawn[i].Where->IsWithin(within))
            shown.push_back(i);

    // Whether something drawn after the lower one, and not part of the upper one, covers their common part: a popup's
    // card or shade over the screen under it.
    const auto hidden = [&drawn](std::size_t below, const Rect& area, const Node& above) {
        return std::any_of(drawn.begin() + std::ptrdiff_t(below) + 1, drawn.end(), [&](const Drawn& later) {
            return later.Covers && !later.Where->IsWithin(*drawn[below].Where) && !later.Where->IsWithin(above) &&
                   Holds(later.Area, area);
        });
    };

    std::vector<std::pair<Ref<Node>, Ref<Node>>> overlaps;
    for (std::size_t first = 0; first < shown.size(); ++first)
        for (std::size_t second = first + 1; second < shown.size(); ++second)
        {
            const Drawn& below = drawn[shown[first]];
            const Drawn& above = drawn[shown[second]];
            const Rect both = below.Area.Intersection(above.Area);
            // A toast passes over the screen on a layer of its own.
            if (!Meets(both) || IsRelated(*below.Where, *above.Where) ||
                std::get<0>(below.Order) != std::get<0>(above.Order))
                continue;
            if (LiesOnFaceOf(above, below) || StandsOn(above, below) || IsSheetOver(above, below, screen))
                continue;
            if (hidden(shown[first], both, *above.Where))
                continue;
            overlaps.emplace_back(below.Where, above.Where);
        }
    return overlaps;
}

} // namespace heartwick
