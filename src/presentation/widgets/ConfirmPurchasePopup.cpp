/*
 * Hides the popup and its description through the current hub; without a hub it does nothing, and
 * a path that isn't found is skipped.
 */
#include "presentation/widgets/ConfirmPurchasePopup.h"

#include "core/hub/GameState.h"

namespace heartwick::ConfirmPurchasePopup
{

void Close()
{
    const Ref<GameState> hub = GameState::currentState;
    if (!hub)
        return;
    for (const std::string_view path : {"Popups/Confirm Purchase", "Popups/Confirm Purchase/Dialog/Description"})
        if (const Ref<Node> node = hub->FindChild(path))
            node->SetActive(false);
}

} // namespace heartwick::ConfirmPurchasePopup
