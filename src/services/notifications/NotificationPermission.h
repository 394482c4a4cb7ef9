#pragma once

#include "core/Prelude.h"

namespace heartwick
{

// The popup that asks, once, whether the game may send notifications; declining explains where they are switched on.
class NotificationPermission final : public Component
{
public:
    void Accept();
    void Decline();
    void Dismiss();

private:
    void OnAnswer(bool granted);
    void ShowExplanation();
};

} // namespace heartwick
