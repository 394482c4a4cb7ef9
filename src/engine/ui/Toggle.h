#pragma once

#include "engine/ui/Button.h"

namespace engine
{

// A button that is on or off, and shows its check node while on.
class Toggle final : public Button
{
public:
    Trigger OnValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value, bool notify = true);

    void Describe(Fields& fields) override;
    void Awake() override;

private:
    void Activate() override { SetOn(!on); }

    bool on = false;
    Ref<Node> check;
};

} // namespace engine
