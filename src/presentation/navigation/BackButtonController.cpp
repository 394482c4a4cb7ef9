#include "presentation/navigation/BackButtonController.h"

#include "core/hub/GameState.h"
#include "engine/input/Input.h"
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

Ref<BackButtonView> BackButtonController::Top()
{
    std::erase_if(viewStack, [](const auto& view) { return !view; });
    return viewStack.empty() ? nullptr : viewStack.back();
}

void BackButtonController::PushToStack(BackButtonView& view)
{
    if (std::ranges::count(viewStack, Ref(view)) > 0)
        return;
    if (const auto top = Top())
        top->OnLostContext();
    viewStack.emplace_back(view);
    view.OnGotContext();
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
    if (std::erase(viewStack, Ref(view)) == 0)
        return;
    view.DoOnPop(fromBackButton);
    if (const auto top = Top())
        top->OnGotContext();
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
    if (const auto top = Top(); top && !top->CheckDoBackButtonOverride())
        Pop(true);
}

void BackButtonController::HandleEmptyStack()
{
    if (Top() && !isViewLocked)
        return;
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
