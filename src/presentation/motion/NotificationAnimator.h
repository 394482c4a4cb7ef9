#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Runs a badge's image through its icons once a second.
class NotificationAnimator : public Component
{
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { SetCanvasEnabled(true); }
    void Update() override;
    void OnDisable() override { SetCanvasEnabled(false); }

private:
    void SetCanvasEnabled(bool value);

    bool useGirlPopupsSortingLayer = false;
    std::vector<SpritePtr> icons;
    float currentTime = 0;
};

} // namespace heartwick
