#pragma once

#include "content/backend/VantrelItem.h"
#include "core/Prelude.h"

#include <memory>
#include <optional>

namespace heartwick
{

class CountdownBehaviour;
class PesManager;
class Store2;

// The store's listing of the built-in parallel event: buy it, start it (which wipes the last run) or enter it while
// it runs.
class PesStoreBundleUi final : public Component
{
public:
    enum class PurchasablePesState
    {
        RequiresPurchase = 0,
        Idle = 1,
        Running = 2,
    };

    // What the listing offers, from whether the server's time is known, the bundle is owned, and when the event ends.
    static PurchasablePesState StateFor(bool validTime, bool owned, std::optional<DateTime> eventEnd, DateTime now);

    void Init(const VantrelItem& item);
    void SetupCountdownTimer();
    void SetCurrentState();
    void SetStoreBundleState(PurchasablePesState state);
    PurchasablePesState State() const { return state; }

    // Buying on a store platform that sells the event on its own page; this one buys it in the game instead.
    void InitiatePurchaseSteam();

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandlePesLoaded(const std::vector<std::shared_ptr<PesManager>>& loaded);
    void HandleEventEnded();
    void InitiatePurchase();
    void Bind(Button& button, Callback<> action);

    Ref<Button> purchaseButton, startPesButton, enterPesButton, confirmButton, cancelButton;
    Ref<Node> rewardsPopup, confirmationPopup;
    Ref<CountdownBehaviour> countdown;
    std::optional<VantrelItem> item;
    PurchasablePesState state = PurchasablePesState::RequiresPurchase;
};

} // namespace heartwick
