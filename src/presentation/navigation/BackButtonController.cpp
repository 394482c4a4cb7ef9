/*
 * Keeps the open views and decides what one press of the back key does. Views push themselves as
 * they are enabled and leave as they are disabled, and both paths end in PassContext, which tells
 * the old and the new top. Update sends a press to the top view, or to HandleEmptyStack when there
 * is none or the view is locked.
 */
#include "presentation/navigation/BackButtonController.h"

#include "core/hub/GameState.h"
#include "engine/input/Input.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/World.h"
#include "presentation/CastRequests.h"
#include "presentation/navigation/BackButtonView.h"
#include "presentation/navigation/PanelScript.h"

#include <algorithm>

namespace heartwick
{

void BackButtonController::Describe(Fields& fields)
{
    fields("QuitGamePopup", QuitGamePopup);
    fields("OnQuit", OnQuit);
}

void BackButtonController::Awake()
{
    if (!QuitGamePopup)
        Log::Error("[BackButtonController] Quit Game Popup cannot be null");
}

// The one that the player sees is the one drawn over the others, which need not be the last to open: a dialog that
// opens behind another stands lower among the popups.
Ref<BackButtonView> BackButtonController::Top()
{
    std::erase_if(viewStack, [](const auto& view) { return !view; });
    if (viewStack.size() < 2)
        return viewStack.empty() ? nullptr : viewStack.back();
    // Layer is compared before order, so {1, 0} stands over {0, 9}. On a tie the node met later in
    // the walk wins.
    Ref<BackButtonView> top;
    std::pair<int, int> topSorting;
    WalkShowing(World::Instance().Top(), [&](const Node& node, const DrawState& state) {
        const std::pair sorting{state.Layer, state.Order};
        if (!top || sorting >= topSorting)
            if (const auto view =
                    std::ranges::find(viewStack, &node, [](const auto& entry) { return &entry->GetNode(); });
                view != viewStack.end())
            {
                top = *view;
                topSorting = sorting;
            }
        return true;
    });
    // The walk met none of the views, so the last to open stands in.
    return top ? top : viewStack.back();
}

bool BackButtonController::HasOpenViews()
{
    return std::ranges::any_of(viewStack, [](const auto& view) { return bool(view); });
}

void BackButtonController::PassContext()
{
    const Ref<BackButtonView> top = Top();
    if (top == inContext)
        return;
    // The former top hears first: its OnLostContext may unlock, and a new top that locks has to do
    // so after that, or its lock would be undone at once.
    if (const Ref<BackButtonView> former = std::exchange(inContext, top))
        former->OnLostContext();
    if (top)
        top->OnGotContext();
}

void BackButtonController::PushToStack(BackButtonView& view)
{
    if (std::ranges::count(viewStack, Ref(view)) > 0)
        return;
    viewStack.emplace_back(view);
    PassContext();
}

void BackButtonController::Pop(bool fromBackButton)
{
    if (const auto top = Top())
        Leave(*top, fromBackButton);
}

void BackButtonController::RemoveFromStack(BackButtonView& view)
{
    Leave(view, false);
}

void BackButtonController::Leave(BackButtonView& view, bool fromBackButton)
{
    // The view comes off before its handling runs. If that handling hides the node and OnDisable
    // leads back here, there is nothing left to erase, and the handling does not run twice.
    if (std::erase(viewStack, Ref(view)) == 0)
        return;
    view.DoOnPop(fromBackButton);
    PassContext();
}

void BackButtonController::Update()
{
    if (!Input::BackPressed())
        return;
    if (!Top() || isViewLocked)
        HandleEmptyStack();
    else
        ProcessBackButton();
}

void BackButtonController::ProcessBackButton()
{
    // An override replaces the pop, so the view keeps its place on the stack.
    if (const auto top = Top(); top && !top->CheckDoBackButtonOverride())
        Pop(true);
}

void BackButtonController::HandleEmptyStack()
{
    if (Top() && !isViewLocked)
        return;
    // A second press, while the question still shows, counts as a yes.
    if (QuitGamePopup->ActiveSelf())
    {
        QuitGamePopup->SetActive(false);
        return OnQuit.Invoke();
    }
    if (GameState::currentState && !isViewLocked && !CastRequests::ScreenShowing())
        return GameState::currentState->Get<PanelScript>()->ClickGirl();
    QuitGamePopup->SetAsLastSibling();
    QuitGamePopup->SetActive(true);
}

} // namespace heartwick
