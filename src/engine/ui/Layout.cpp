/*
 * Sizes and places the nodes whose layout was invalidated. Flush walks the tree twice, first for
 * axis 0, the widths, and then for axis 1, the heights, each time from parent to child. On a
 * marked node the size fitter acts first, then the aspect fitter, then the group, which places the
 * children before the walk reaches them. The setters here only mark their node, so new sizes can
 * be read after the next Flush.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Numbers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine
{

namespace
{

// Gives null for a missing and for a disabled component alike, so that switching one off has the
// same effect as removing it.
template <class T>
T* Enabled(const Node& node)
{
    T* component = node.Get<T>().Pointer();
    return component && component->IsEnabled() ? component : nullptr;
}

void SetLength(Node& node, int axis, float length)
{
    Vec2 delta = node.SizeDelta();
    // The size is a part set by the parent plus the delta. At size 300 and delta -20 that part is
    // 320, so a length of 200 needs a delta of -120.
    delta[axis] = length - (node.Size()[axis] - delta[axis]);
    node.SetSizeDelta(delta);
}

// Puts a child at a distance from its parent's left or top edge.
void Place(Node& child, int axis, float distance, float length)
{
    SetLength(child, axis, length);
    const Rect parent = child.Parent()->LocalRect();
    // Distances run down from the top but y runs up. With the parent's top at 100, a distance of
    // 10 and a length of 30, the low edge is 60; a pivot of 0.5 then puts the position at 75.
    const float lowEdge = axis == 0 ? parent.Min.x + distance : parent.Max.y - distance - length;
    Vec2 position = child.LocalPosition();
    position[axis] = lowEdge + length * child.Pivot()[axis];
    child.SetLocalPosition(position);
}

float LengthOf(const Node& child, int axis)
{
    // Asks the fitter first, because a parent is arranged before its children and their present
    // size may be out of date.
    const SizeFitter* fitter = Enabled<SizeFitter>(child);
    return fitter && fitter->Fits(axis) ? fitter->PreferredSize(axis) : child.Size()[axis];
}

float FlexOf(const Node& child, LayoutGroup::Align along)
{
    const LayoutElement* element = Enabled<LayoutElement>(child);
    // A positive flex of its own wins. Otherwise Stretch makes every member count as 1, and any
    // other alignment leaves it at its own length.
    return element && element->Flex > 0 ? element->Flex : along == LayoutGroup::Align::Stretch ? 1 : 0;
}

std::vector<Node*> Members(const Node& group)
{
    std::vector<Node*> members;
    for (const auto& child : group.OwnedChildren())
    {
        const LayoutElement* element = Enabled<LayoutElement>(*child);
        if (child->ActiveSelf() && !(element && element->Ignore))
            members.push_back(child.get());
    }
    return members;
}

float Leading(const Insets& padding, int axis)
{
    return axis == 0 ? padding.Left : padding.Top;
}

float Aligned(LayoutGroup::Align align, float spare)
{
    // Spare room may be negative: at -20, centring starts at -10 and the members stick out equally
    // on both sides. Start and Stretch give 0.
    return align == LayoutGroup::Align::Center ? spare / 2 : align == LayoutGroup::Align::End ? spare : 0;
}

float Gaps(std::ptrdiff_t count, float spacing)
{
    // Three members with a spacing of 8 need 16. The test keeps an empty group from getting a
    // negative length.
    return count > 1 ? static_cast<float>(count - 1) * spacing : 0;
}

} // namespace

// Walks down the marked paths of the tree, and lays out the nodes that were marked themselves.
class LayoutPass
{
public:
    static void Run(Node& node, int axis)
    {
        // Branches without a mark are skipped whole. An inactive node keeps its marks, so it is
        // laid out in the first pass after it becomes active.
        if (!node.activeInHierarchy || !node.layoutPendingBelow)
            return;
        if (node.needsLayout)
            Arrange(node, axis);
        for (const auto& child : node.children)
            Run(*child, axis);
        // The marks must outlast the first walk, or the second would find nothing to do.
        if (axis == 1)
            node.needsLayout = node.layoutPendingBelow = false;
    }

private:
    static void Arrange(Node& node, int axis)
    {
        SetLength(node, axis, LengthOf(node, axis));
        // Runs after the fitter's length is set, and before the group divides up the final size.
        if (AspectFitter* fitter = Enabled<AspectFitter>(node))
            fitter->Apply();
        if (LayoutGroup* group = Enabled<LayoutGroup>(node))
            group->Arrange(axis);
    }
};

void Layout::Flush()
{
    // Widths come first because heights depend on them: a label wraps at its width, and a grid
    // gets its number of rows from its columns.
    LayoutPass::Run(Scene::Top(), 0);
    LayoutPass::Run(Scene::Top(), 1);
}

void LayoutGroup::Describe(Fields& fields)
{
    fields("padding", padding);
}

void LayoutGroup::SetPadding(Insets value)
{
    padding = value;
    GetNode().InvalidateLayout();
}

void LinearGroup::SetSpacing(float value)
{
    spacing = value;
    GetNode().InvalidateLayout();
}

void GridGroup::SetCell(Vec2 value)
{
    cell = value;
    GetNode().InvalidateLayout();
}

void GridGroup::SetSpacing(Vec2 value)
{
    spacing = value;
    GetNode().InvalidateLayout();
}

void LinearGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("spacing", spacing);
    fields("along", along, {"start", "center", "end", "stretch"});
    fields("across", across, {"start", "center", "end", "stretch"});
}

float LinearGroup::PreferredSize(int axis) const
{
    const std::vector<Node*> members = Members(GetNode());
    // Along the main axis lengths and gaps add up, across it the longest member counts. Members of
    // 100 and 60 with a spacing of 10 and a padding of 5 on each side give 180 along; the same
    // lengths across give 110.
    float length = axis == mainAxis ? Gaps(std::ssize(members), spacing) : 0;
    for (const Node* member : members)
        length = axis == mainAxis ? length + LengthOf(*member, axis) : std::max(length, LengthOf(*member, axis));
    return length + padding.Along(axis);
}

void LinearGroup::Arrange(int axis)
{
    axis == mainAxis ? ArrangeAlong() : ArrangeAcross();
}

void LinearGroup::ArrangeAlong()
{
    const std::vector<Node*> members = Members(GetNode());
    float spare = GetNode().Size()[mainAxis] - padding.Along(mainAxis) - Gaps(std::ssize(members), spacing);
    float totalFlex = 0;
    for (const Node* member : members)
    {
        const float flex = FlexOf(*member, along);
        totalFlex += flex;
        // Flexible members take nothing here, since they share what the fixed ones leave.
        spare -= flex > 0 ? 0 : LengthOf(*member, mainAxis);
    }

    // Flexible members use up the spare room, so alignment matters only when there are none.
    float distance = Leading(padding, mainAxis) + (totalFlex > 0 ? 0 : Aligned(along, spare));
    for (Node* member : members)
    {
        const float flex = FlexOf(*member, along);
        // A width of 400 with paddings of 10, two gaps of 10 and a fixed member of 100 leaves 260;
        // flex 1 and 3 get 65 and 195. When the fixed members already overflow, flexible ones
        // shrink to 0.
        const float length = flex > 0 ? std::max(0.0f, spare) * flex / totalFlex : LengthOf(*member, mainAxis);
        Place(*member, mainAxis, distance, length);
        distance += length + spacing;
    }
}

void LinearGroup::ArrangeAcross()
{
    const int axis = 1 - mainAxis;
    const float room = GetNode().Size()[axis] - padding.Along(axis);
    for (Node* member : Members(GetNode()))
    {
        // A stretched member takes all the room, which leaves nothing to align.
        const float length = across == Align::Stretch ? room : LengthOf(*member, axis);
        Place(*member, axis, Leading(padding, axis) + Aligned(across, room - length), length);
    }
}

void GridGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("cell", cell);
    fields("spacing", spacing);
    fields("columns", columns);
    fields("align", align, {"start", "center", "end"});
}

int GridGroup::Columns() const
{
    if (columns > 0)
        return columns;
    // Each column needs a cell and a gap except the last, which has no gap, hence the one spacing
    // added: 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3. At least one column
    // remains, as the callers divide by the result.
    return std::max(1, SaturateCast<int>((GetNode().Size().x - padding.Along(0) + spacing.x) / (cell.x + spacing.x)));
}

float GridGroup::PreferredSize(int axis) const
{
    // Rounds the rows up: 7 members in 3 columns give (7 + 2) / 3 = 3 rows.
    const std::ptrdiff_t count = axis == 0 ? Columns() : (std::ssize(Members(GetNode())) + Columns() - 1) / Columns();
    return static_cast<float>(count) * cell[axis] + Gaps(count, spacing[axis]) + padding.Along(axis);
}

void GridGroup::Arrange(int axis)
{
    // The columns are aligned as one block; rows start at the top padding.
    const float start =
        Leading(padding, axis) + (axis == 0 ? Aligned(align, GetNode().Size().x - PreferredSize(0)) : 0);
    const int perRow = Columns();
    int index = 0;
    for (Node* member : Members(GetNode()))
    {
        // With 3 per row, the member of index 4 lands in column 1 of row 1, both counted from 0.
        const int line = axis == 0 ? index % perRow : index / perRow;
        Place(*member, axis, start + static_cast<float>(line) * (cell + spacing)[axis], cell[axis]);
        ++index;
    }
}

void LayoutElement::Describe(Fields& fields)
{
    fields("ignore", Ignore);
    fields("flex", Flex);
}

void SizeFitter::Describe(Fields& fields)
{
    fields("width", width);
    fields("height", height);
    fields("min", min);
    fields("max", max);
}

float SizeFitter::PreferredSize(int axis) const
{
    // A group outranks both graphics, and a label outranks an image on the same node.
    const Graphic* graphic = Enabled<Label>(GetNode());
    if (!graphic)
        graphic = Enabled<Image>(GetNode());

    float length = 0;
    if (const LayoutGroup* group = Enabled<LayoutGroup>(GetNode()))
        length = group->PreferredSize(axis);
    else if (graphic)
        length = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    length = std::max(length, min[axis]);
    // Applied after the minimum, so the maximum wins if they conflict: length 50, min 80 and max
    // 60 give 60. A maximum of 0 means no limit.
    return max[axis] > 0 ? std::min(length, max[axis]) : length;
}

void AspectFitter::Describe(Fields& fields)
{
    fields("mode", mode, {"width", "height", "fit", "cover"});
    fields("ratio", ratio);
}

void AspectFitter::SetRatio(float value)
{
    ratio = value;
    GetNode().InvalidateLayout();
}

void AspectFitter::SetMode(Mode value)
{
    mode = value;
    GetNode().InvalidateLayout();
}

void AspectFitter::Apply()
{
    // Written this way to turn away NaN as well as zero and negative ratios before the division
    // below.
    if (!(ratio > 0))
        return;
    Node& node = GetNode();
    const Vec2 room = node.Parent() ? node.Parent()->Size() : Scene::Top().Size();
    // The mode is the index, in the order of the names in Describe. In a room of 400 by 300 with
    // ratio 2, fit takes 400 and gives 400 by 200, while cover takes 600 and gives 600 by 300.
    const std::array widths{node.Size().x, node.Size().y * ratio, std::min(room.x, room.y * ratio),
                            std::max(room.x, room.y * ratio)};
    const float width = widths.at(static_cast<std::size_t>(mode));
    // When the height leads it is kept as it is, not computed back from the width.
    node.SetSize({width, mode == Mode::HeightSetsWidth ? node.Size().y : width / ratio});
}

} // namespace engine
