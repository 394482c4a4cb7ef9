#pragma once

#include "core/Prelude.h"
#include "engine/input/PointerHandler.h"

namespace heartwick
{
class DebugCanvasController;

// The small button of the developer menu: a tap opens the menu, a drag moves the button, and it stays where it was
// left.
class DebugButton final : public Component, public PointerHandler, public DragHandler
{
public:
    static constexpr const char* PrefsSavedPosX = "DO-NOT-BACKUPDebugPosX";
    static constexpr const char* PrefsSavedPosY = "DO-NOT-BACKUPDebugPosY";

    void Start() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    static constexpr float DragScale = 1.5f;

    Ref<DebugCanvasController> menu;
    Ref<Node> widget;
    Vec2 offset{0, 0};
    double pressedAt = 0;
    bool cachedWidgetState = false;
};
} // namespace heartwick
