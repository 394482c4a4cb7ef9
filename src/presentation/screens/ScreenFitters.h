#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Gives one more element the anchors that the canvas's SafeArea gives the panels.
class SafeAreaElement : public Component
{
public:
    void Describe(Fields& fields) override { fields("Target", target); }
    void Start() override;

private:
    // Its own node when empty.
    Ref<Node> target;
};

// Fits its node exactly to the safe area, a frame after it starts.
class UiSafeArea : public Component
{
public:
    void Start() override { StartTask(Fit()); }

private:
    AsyncTask Fit();
};

// Resizes and moves its node on a tall screen.
class TallAspectScaler : public Component
{
public:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    // A component of 0 or less keeps the present size.
    Vec2 newSizeDelta{0, 0};
    Vec2 positionDeviation{0, 0};
};

// Scales its node by how the canvas, or its parent, compares with the size that it was designed for.
class UIRatioScaler : public Component
{
public:
    enum class Mode
    {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };

    Mode AspectMode = Mode::None;
    Vec2 BaseCanvasSize{CanvasWidth, CanvasHeight};
    bool UseParentRect = false;

    void Describe(Fields& fields) override;
    void Start() override;
    void LateUpdate() override;

private:
    void LayOut();

    Vec2 lastScreenSize{0, 0};
};

} // namespace heartwick
