#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Keeps the main scene's bars, panels and popups clear of a screen's cut-outs.
class SafeArea : public Component
{
public:
    // A screen's size and its unobstructed part, in pixels from the lower left.
    struct ScreenShape
    {
        Vec2 Size{CanvasWidth, CanvasHeight};
        Rect Safe{{0, 0}, {CanvasWidth, CanvasHeight}};
    };

    // A window has no cut-outs, so this is the whole canvas.
    static ScreenShape Device;

    static bool MatchesResolution(int width, int height);

    float HeightLostInPixels();
    // Whether that edge was moved.
    bool TopAnchor() const { return topAnchor; }
    bool BottomAnchor() const { return bottomAnchor; }
    void ApplyAnchors(Node& rect, bool setAnchorMin = true, bool setAnchorMax = true);

    void Start() override { SetUp(); }

private:
    void SetUp();
    void MoveTopEdge();
    void MoveBottomEdge();

    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    bool hasInit = false;
    bool topAnchor = false;
    bool bottomAnchor = false;
    float safeAreaHeight = 0;
};

} // namespace heartwick
