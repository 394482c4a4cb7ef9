#pragma once

// The popup that asks before diamonds are spent.
namespace heartwick::ConfirmPurchasePopup
{

// Closes it, and its description with it, so that the next offer starts without one.
void Close();

} // namespace heartwick::ConfirmPurchasePopup
