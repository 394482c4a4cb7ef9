/*
 * Turns pointer events into a tap or a drag. A press records its place and time, and the release
 * opens the menu if DebugRules::IsTap accepts the two times. A drag enlarges and moves the button
 * with the widget hidden, and its end stores the position that Start restores.
 */
#include "devmenu/DebugButton.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"

#include "core/hub/GameState.h"
#include "devmenu/DebugCanvasController.h"

namespace heartwick
{

void DebugButton::Start()
{
    menu = GetNode().GetInParents<DebugCanvasController>();
    if (const Ref<Node> parent = GetNode().Parent())
        widget = parent->Find("Widget");
    // Without a saved X the button stays where the scene put it.
    if (PlayerPrefs::HasKey(PrefsSavedPosX))
    {
        const Vec2 at = GetNode().AnchoredPosition();
        GetNode().SetAnchoredPosition(
            {PlayerPrefs::GetFloat(PrefsSavedPosX, at.x), PlayerPrefs::GetFloat(PrefsSavedPosY, at.y)});
    }
    if (menu)
        menu->Init();
}

void DebugButton::OnPointerDown(const PointerEvent& event)
{
    offset = GetNode().WorldToLocal(event.Position);
    pressedAt = Clock::UnscaledTime();
}

void DebugButton::OnPointerUp(const PointerEvent&)
{
    if (menu && DebugRules::IsTap(pressedAt, Clock::UnscaledTime()))
        menu->EnablePanel();
}

void DebugButton::OnBeginDrag(const PointerEvent&)
{
    GetNode().SetScale(DragScale);
    if (widget && widget->ActiveSelf())
    {
        widget->SetActive(false);
        // Set only if the widget was showing, so that OnEndDrag does not reveal one that was
        // already hidden.
        cachedWidgetState = true;
    }
}

// The point where the press began stays under the pointer.
void DebugButton::OnDrag(const PointerEvent& event)
{
    const Ref<Node> parent = GetNode().Parent();
    if (!parent)
        return;
    const Vec2 inParent = parent->WorldToLocal(event.Position);
    // The offset is in the button's own units, so it grows with the scale: at 1.5, an offset of 10
    // is 15 in the parent.
    GetNode().SetWorldPosition(parent->LocalToWorld().Apply(inParent - offset * GetNode().Scale()));
}

void DebugButton::OnEndDrag(const PointerEvent&)
{
    GetNode().SetScale(1);
    const Vec2 at = GetNode().AnchoredPosition();
    PlayerPrefs::SetFloat(PrefsSavedPosX, at.x);
    PlayerPrefs::SetFloat(PrefsSavedPosY, at.y);
    if (std::exchange(cachedWidgetState, false) && widget)
        widget->SetActive(true);
    GameState::QueueSave();
}

} // namespace heartwick
