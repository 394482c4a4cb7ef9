#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class BackButtonController;

// Puts its node on the back key's stack while it shows. Unless it has pop handling, the back key hides it.
class BackButtonView : public Component
{
public:
    bool CanBeDisabled = true;

    void SetCanAddToStack(bool value) { canAddToBackButtonStack = value; }
    void SetLocksView(bool value) { locksView = value; }
    void SetDoOnPopAction(Callback<> action) { doOnPopAction = std::move(action); }
    void RemoveDoOnPopAction() { doOnPopAction = {}; }

    // The view has become the top of the stack, or has ceased to be.
    void OnGotContext();
    void OnLostContext();
    // Runs what the scene binds in place of popping, and says whether there was anything.
    bool CheckDoBackButtonOverride();
    void DoOnPop(bool fromBackButton);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool locksView = false;
    bool onPopOnlyFromBackButton = false;
    Trigger onPopAction;
    Trigger backButtonOverride;
    Callback<> doOnPopAction;
    bool canAddToBackButtonStack = true;
    Ref<BackButtonController> controller;
};

} // namespace heartwick
