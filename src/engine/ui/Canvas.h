#pragma once

#include "engine/render/Visual.h"

#include <string>

namespace engine
{

// Draws and hit-tests its subtree on a sorting layer of its own, free of any clipping above it.
class Canvas final : public Visual
{
public:
    // The layer is one of the theme's. Within a layer a higher order is on top.
    void SetSorting(std::string_view layerName, int sortingOrder);
    const std::string& Layer() const { return layer; }
    int Order() const { return order; }

    void Describe(Fields& fields) override;
    void Affect(DrawState& state) const override;

private:
    std::string layer;
    int order = 0;
};

// Fades a whole subtree, and can let taps pass through it.
class CanvasGroup final : public Visual
{
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, value); }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

    void Describe(Fields& fields) override;
    void Affect(DrawState& state) const override;

private:
    float alpha = 1;
    bool blocksTaps = true;
};

// Clips its subtree to its own rectangle.
class Mask final : public Visual
{
public:
    void Affect(DrawState& state) const override;
};

} // namespace engine
