#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The entrance of a dialog: it springs into place, while the image on this node darkens what lies behind.
class AnimatedEnable : public Component
{
public:
    enum class Entrance
    {
        SlideDialog,
        ScaleDialog,
        ScaleSelf
    };

    // Where the child "Dialog" slides in from.
    float StartY = 0;
    bool AnimateBackground = false;
    Entrance AnimationType = Entrance::SlideDialog;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    // Ends the entrance at once, with the dialog where it comes to rest.
    void Finish();

private:
    void Pose(float arrival, float darkness);

    Vec2 target{0, 0};
    float currentTime = 0;
    bool finished = true;
};

} // namespace heartwick
