#pragma once

#include "engine/render/Visual.h"

namespace engine
{

// What images and labels share: a colour, a preferred size, and whether taps stop here.
class Graphic : public Visual
{
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    float Alpha() const { return color.A; }
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }

    bool BlocksTaps() const override { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

    virtual float PreferredWidth() const = 0;
    // At the node's present width.
    virtual float PreferredHeight() const = 0;

    void Describe(Fields& fields) override;

protected:
    explicit Graphic(bool blocks) : blocksTaps(blocks) {}

private:
    Color color;
    bool blocksTaps;
};

} // namespace engine
