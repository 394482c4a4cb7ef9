#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine
{

namespace Layout
{
// Lays out now whatever has changed and is showing; otherwise that happens before the frame is drawn.
void Flush();
} // namespace Layout

// Places its node's active children. Axis 0 is horizontal and axis 1 vertical; widths are settled before heights.
class LayoutGroup : public Component
{
public:
    // Start is the left or the top.
    enum class Align
    {
        Start,
        Center,
        End,
        Stretch
    };

    void SetPadding(Insets value);
    virtual float PreferredSize(int axis) const = 0;
    virtual void Arrange(int axis) = 0;
    void Describe(Fields& fields) override;

protected:
    Insets padding;
};

// A row or a column. Children keep their own size, unless they have a fitter or a flex, or are stretched across.
class LinearGroup : public LayoutGroup
{
public:
    void SetSpacing(float value);
    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;
    void Describe(Fields& fields) override;

protected:
    explicit LinearGroup(int axis) : mainAxis(axis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross();

    int mainAxis;
    float spacing = 0;
    Align along = Align::Start;
    Align across = Align::Center;
};

class HorizontalGroup final : public LinearGroup
{
public:
    HorizontalGroup() : LinearGroup(0) {}
};

class VerticalGroup final : public LinearGroup
{
public:
    VerticalGroup() : LinearGroup(1) {}
};

// Equal cells, filled row by row from the top. Without a column count it takes as many as fit.
class GridGroup final : public LayoutGroup
{
public:
    Vec2 Cell() const { return cell; }
    void SetCell(Vec2 value);
    void SetSpacing(Vec2 value);
    float PreferredSize(int axis) const override;
    void Arrange(int axis) override;
    void Describe(Fields& fields) override;

private:
    int Columns() const;

    Vec2 cell{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;
    Align align = Align::Center;
};

// How a group treats this child: left alone, or given a share of the space left over.
class LayoutElement final : public Component
{
public:
    bool Ignore = false;
    float Flex = 0;

    void Describe(Fields& fields) override;
};

// Sizes its node to what its group, label or image prefers.
class SizeFitter final : public Component
{
public:
    bool Fits(int axis) const { return axis == 0 ? width : height; }
    float PreferredSize(int axis) const;
    void Describe(Fields& fields) override;

private:
    bool width = false;
    bool height = false;
    Vec2 min{0, 0};
    // 0 means no limit.
    Vec2 max{0, 0};
};

// Keeps its node's width divided by its height at a ratio.
class AspectFitter final : public Component
{
public:
    enum class Mode
    {
        WidthSetsHeight,
        HeightSetsWidth,
        FitInParent,
        CoverParent
    };

    void SetRatio(float value);
    void SetMode(Mode value);
    void Apply();
    void Describe(Fields& fields) override;

private:
    Mode mode = Mode::FitInParent;
    float ratio = 1;
};

} // namespace engine
