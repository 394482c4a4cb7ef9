#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// A tick box, whose child "Check" shows while it is ticked. Its button is bound to ToggleCheck.
class CheckBox : public Component
{
public:
    static constexpr Color TextColor{0.196f, 0.196f, 0.196f, 1};

    bool Checked() const { return toggled; }
    void SetChecked(bool value);
    void ToggleCheck() { SetChecked(!toggled); }

    bool Interactable() const;
    // Also fades the label.
    void SetInteractable(bool value);

    void Describe(Fields& fields) override { fields("Checked", toggled); }
    void Awake() override { SetChecked(toggled); }

private:
    bool toggled = false;
};

} // namespace heartwick
