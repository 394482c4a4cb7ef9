#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// Lifts an open dropdown list, and the blocker behind it, onto the popups' layer.
class DropdownFixController : public Component
{
public:
    void Start() override { StartTask(Lift()); }

private:
    AsyncTask Lift();
};

} // namespace heartwick
