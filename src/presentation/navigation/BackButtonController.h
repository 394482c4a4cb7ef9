#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class BackButtonView;

// Gives the back key its meaning: it closes the view that is drawn on top, then returns to the characters, then asks
// whether to quit.
class BackButtonController : public Component
{
public:
    Ref<Node> QuitGamePopup;
    Trigger OnQuit;

    void PushToStack(BackButtonView& view);
    bool HasOpenViews();
    // Takes off the top view and runs its pop handling.
    void Pop(bool fromBackButton);
    // The same for a view that was hidden, wherever it is on the stack.
    void RemoveFromStack(BackButtonView& view);

    // While it is locked, the back key closes nothing and offers to quit.
    void LockView() { isViewLocked = true; }
    void UnlockView() { isViewLocked = false; }

    void ProcessBackButton();
    void HandleEmptyStack();

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    Ref<BackButtonView> Top();
    void Leave(BackButtonView& view, bool fromBackButton);
    // Tells the views when the top has changed hands.
    void PassContext();

    std::vector<Ref<BackButtonView>> viewStack;
    Ref<BackButtonView> inContext;
    bool isViewLocked = false;
};

} // namespace heartwick
