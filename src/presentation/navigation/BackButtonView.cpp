/*
 * Puts itself on the controller's stack when enabled and takes itself off when disabled. In
 * between the controller calls back: gaining or losing the top switches the lock, and a back press
 * tries the override before it comes to DoOnPop.
 */
#include "presentation/navigation/BackButtonView.h"

#include "presentation/navigation/BackButtonController.h"

namespace heartwick
{

void BackButtonView::Describe(Fields& fields)
{
    fields("LocksView", locksView);
    fields("OnPop", onPopAction);
    fields("OnPopOnlyFromBackButton", onPopOnlyFromBackButton);
    fields("Override", backButtonOverride);
    fields("CanAddToStack", canAddToBackButtonStack);
    fields("CanBeDisabled", CanBeDisabled);
}

void BackButtonView::OnEnable()
{
    if (!controller)
        controller = Scene::FindFirst<BackButtonController>();
    if (controller && canAddToBackButtonStack)
        controller->PushToStack(*this);
}

void BackButtonView::OnDisable()
{
    // While the scene is being taken down there is nothing to hand the key back to.
    if (!controller || !controller->IsActiveAndEnabled())
        return;
    controller->RemoveFromStack(*this);
}

void BackButtonView::OnGotContext()
{
    if (locksView && controller)
        controller->LockView();
}

void BackButtonView::OnLostContext()
{
    if (locksView && controller)
        controller->UnlockView();
}

bool BackButtonView::CheckDoBackButtonOverride()
{
    if (!backButtonOverride.HasBindings())
        return false;
    backButtonOverride.Invoke();
    return true;
}

void BackButtonView::DoOnPop(bool fromBackButton)
{
    // A view hidden by other code arrives here with false, and with this flag set it runs nothing.
    if (!fromBackButton && onPopOnlyFromBackButton)
        return;
    // Hiding is only the fallback. Once either kind of handling is set, that handling has to hide
    // the node itself if it should go; the view is off the stack by now in both cases.
    const bool hasSceneHandling = onPopAction.HasBindings();
    if (!hasSceneHandling && !doOnPopAction && CanBeDisabled && fromBackButton)
        return GetNode().SetActive(false);
    if (hasSceneHandling)
        onPopAction.Invoke();
    doOnPopAction();
}

} // namespace heartwick
