/*
 * Runs the store listing of the built-in event, which shows one of three buttons: buy, start or
 * enter. Init keeps the item, finds the nodes and wires the buttons. After that each refresh goes
 * through SetCurrentState, which asks for the server's time, lets StateFor choose and has
 * SetStoreBundleState show the result. Refreshes come from the store, from loaded events, from the
 * end of the countdown, from a cancelled start and from the listing being enabled.
 */
#include "store/parallel/PesStoreBundleUi.h"

#include "content/integration/ServerItem.h"
#include "content/integration/VantrelIntegration.h"
#include "core/format/CountdownBehaviour.h"
#include "core/hub/GameState.h"
#include "core/time/ServerClock.h"
#include "presentation/events/PesManager.h"
#include "store/Store2.h"
#include "store/parallel/UniverseSwitch.h"

namespace heartwick
{
namespace
{

// UniverseSwitch.cpp enters the event under the same id, so the two constants must stay equal.
constexpr const char* BundleEventId = "hw_pes1";
constexpr const char* BundleMarker = "pesStoreBundle.";
constexpr const char* ConfirmationPath = "Popups/PES Start Confirmation";

// Callers must expect null, which stands for an event that is not loaded.
std::shared_ptr<PesManager> BundleEvent()
{
    return PesManager::FindLoaded(BundleEventId);
}

} // namespace

PesStoreBundleUi::PurchasablePesState PesStoreBundleUi::StateFor(bool validTime, bool owned,
                                                                 std::optional<DateTime> eventEnd, DateTime now)
{
    // Only an owner may start the event, whatever the clock says.
    if (!owned)
        return PurchasablePesState::RequiresPurchase;
    // Without a valid time or a loaded event an owner is offered the start. That is harmless by
    // itself, since StartPurchasedPesEvent checks the time again before it wipes anything.
    if (!validTime || !eventEnd)
        return PurchasablePesState::Idle;
    // The end itself no longer counts as running: with an end at 12:00, 11:59 gives Running and
    // 12:00 gives Idle.
    return *eventEnd > now ? PurchasablePesState::Running : PurchasablePesState::Idle;
}

void PesStoreBundleUi::Bind(Button& button, Callback<> action)
{
    // Clearing first lets Init run again without one tap firing the action twice. It also drops
    // handlers that other code put on the button.
    button.OnClick.RemoveAllListeners();
    button.OnClick.AddListener(this, std::move(action));
}

void PesStoreBundleUi::Init(const VantrelItem& bundle)
{
    item = bundle;
    const Ref<GameState> hub = GameState::currentState;
    const Ref<Store2> store = Store2::Current();
    if (!hub || !store)
        return;
    // Removed before it is added, so that a repeated Init leaves one subscription.
    store->OnPesBundleStateUpdated.RemoveListener(this, &PesStoreBundleUi::SetCurrentState);
    store->OnPesBundleStateUpdated.AddListener(this, &PesStoreBundleUi::SetCurrentState);

    purchaseButton = Find<Button>("Purchase Button");
    startPesButton = Find<Button>("Start PES Button");
    enterPesButton = Find<Button>("Enter PES Button");
    countdown = Find<CountdownBehaviour>("Enter PES Button/Countdown");
    confirmationPopup = hub->Find(ConfirmationPath);
    confirmButton = hub->FindChild<Button>("Popups/PES Start Confirmation/Background/Bottom/Accept Button");
    cancelButton = hub->FindChild<Button>("Popups/PES Start Confirmation/Background/Bottom/Later Button");
    rewardsPopup = hub->Find("Popups/Murder Mystery PES Rewards");
    // Comes after the lookups, because it needs the countdown and the three buttons that the state
    // shows or hides.
    SetupCountdownTimer();

    if (const Ref<Node> sale = Find("Sale"))
        sale->SetActive(item->OnSale());
    if (const Ref<Label> price = Find<Label>("Purchase Button/Price"))
        price->SetText(Store2::PriceToString(*item));

    if (purchaseButton)
        Bind(*purchaseButton, {this, &PesStoreBundleUi::InitiatePurchase});
    if (enterPesButton)
        Bind(*enterPesButton, {this, [] { UniverseSwitch::EnterPurchasedPesEvent(); }});
    if (startPesButton)
        Bind(*startPesButton, {this, [this] {
                                   // Blocks a second tap while the popup asks. SetCurrentState
                                   // makes the button usable again after a cancel.
                                   startPesButton->SetInteractable(false);
                                   if (confirmationPopup)
                                       confirmationPopup->SetActive(true);
                               }});
    if (confirmButton)
        Bind(*confirmButton, {this, [this] {
                                  confirmationPopup->SetActive(false);
                                  UniverseSwitch::StartPurchasedPesEvent();
                              }});
    if (cancelButton)
        Bind(*cancelButton, {this, [this] {
                                 confirmationPopup->SetActive(false);
                                 // Brings back the start button that opening the popup disabled.
                                 SetCurrentState();
                             }});
    if (const Ref<Button> info = Find<Button>("Info"))
        Bind(*info, {this, [this] {
                         if (rewardsPopup)
                             rewardsPopup->SetActive(true);
                     }});
    // The promotion text alone decides whether the listing is visible; owning the bundle only
    // changes which button it offers.
    GetNode().SetActive(Contains(VantrelIntegration::Promotion, BundleMarker));
}

void PesStoreBundleUi::SetupCountdownTimer()
{
    if (const std::shared_ptr<PesManager> pes = BundleEvent(); pes && countdown)
    {
        // StateFor compares against the same end time, so the refresh at the countdown's end finds
        // the event over.
        countdown->EndDate = pes->EndTime;
        countdown->OnCompleted = {this, &PesStoreBundleUi::HandleEventEnded};
        countdown->SetEnabled(true);
    }
    SetCurrentState();
}

void PesStoreBundleUi::SetCurrentState()
{
    // The event is looked up when the answer arrives, not when the question is asked, so its end
    // time is current.
    const auto decide = [this](bool valid) {
        const std::shared_ptr<PesManager> pes = BundleEvent();
        SetStoreBundleState(StateFor(valid, VantrelIntegration::HasItem(ServerItem::PES1StoreBundle),
                                     pes ? std::optional(pes->EndTime) : std::nullopt, Utilities::ServerNow()));
    };
    Utilities::CheckCachedServerTime({this, decide});
}

void PesStoreBundleUi::SetStoreBundleState(PurchasablePesState next)
{
    state = next;
    const auto show = [](const Ref<Button>& button, bool shown) {
        if (!button)
            return;
        button->GetNode().SetActive(shown);
        // Also undoes the disabling done by a tap on buy or start, once that button's state is
        // chosen again.
        button->SetInteractable(shown);
    };
    show(purchaseButton, state == PurchasablePesState::RequiresPurchase);
    show(startPesButton, state == PurchasablePesState::Idle);
    show(enterPesButton, state == PurchasablePesState::Running);
}

void PesStoreBundleUi::OnEnable()
{
    PesManager::OnPesLoaded.AddListener(this, &PesStoreBundleUi::HandlePesLoaded);
    // There is no item before Init has run, and then the buttons are not found yet either.
    if (item)
        SetCurrentState();
}

void PesStoreBundleUi::OnDisable()
{
    PesManager::OnPesLoaded.RemoveListeners(this);
    // Keeps a countdown that ends while the listing is disabled from calling into it.
    if (countdown)
        countdown->OnCompleted = {};
}

void PesStoreBundleUi::HandlePesLoaded(const std::vector<std::shared_ptr<PesManager>>&)
{
    // The list passed in is not needed, because the setup looks the event up by its id and
    // refreshes the state even if it is missing.
    SetupCountdownTimer();
}

void PesStoreBundleUi::HandleEventEnded()
{
    SetCurrentState();
}

void PesStoreBundleUi::InitiatePurchase()
{
    if (!item)
        return;
    if (const Ref<Store2> store = Store2::Current())
        store->PurchaseWithRealMoney(*item);
    // Stops a second tap from ordering again; the next refresh that still requires a purchase
    // enables the button.
    if (purchaseButton)
        purchaseButton->SetInteractable(false);
}

void PesStoreBundleUi::InitiatePurchaseSteam()
{
    Store2::DeepLinkMurderPes();
}

} // namespace heartwick
