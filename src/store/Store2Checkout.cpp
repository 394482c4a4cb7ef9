/*
 * Carries a real-money purchase from request to grant: PurchaseWithRealMoney checks the item and
 * starts the payment, OnPaymentResult has a paid one recorded by the back-end, and
 * OnPurchaseRecorded grants it. If the store is gone or the universe not ready when the reply
 * comes, diamonds are granted later by a task of the client.
 */
#include "store/Store2.h"

#include "content/backend/VantrelClient.h"
#include "content/integration/VantrelIntegration.h"
#include "core/hub/GameState.h"
#include "platform/Payments.h"
#include "store/StoreUI.h"
#include "store/purchases/SoldGrant.h"

namespace heartwick
{

using platform::PaymentResult;

namespace
{

// A product without a description of its own goes by the catalogue's, rather than by its id.
std::string DescriptionOf(const VantrelItem& item)
{
    const std::string description = StoreUI::GetDescription(item.Id);
    const bool hasCatalogueText = item.Metadata && !item.Metadata->Descripton.empty();
    return description == item.Id && hasCatalogueText ? item.Metadata->Descripton : description;
}

AsyncTask GrantInNextScene(VantrelItem item, PaymentResult payment)
{
    // The arguments are copies, as the wait may span many frames. The store is looked up only once
    // the universe is ready, since the earlier one may be gone.
    while (!GameState::UniverseReady.Value())
        co_await NextFrame{};
    Store2::Current()->GrantRealMoneyPurchase(item, payment.Revenue, payment.Currency);
}

} // namespace

void Store2::PurchaseWithRealMoney(const VantrelItem& item)
{
    // Checked before the payment, so that nobody is charged for an item without a grant.
    if (!SoldGrant(item, VantrelIntegration::ItemContextNow()))
    {
        Log::Warning("The product {} grants nothing, so it is not sold.", item.Id);
        ReleaseButtons();
        ShowPurchaseErrorPopup();
        return;
    }
    constexpr float centsPerDollar = 100;
    const platform::PaymentRequest request{item.Id, DescriptionOf(item), PriceToString(item),
                                           static_cast<float>(item.Price) / centsPerDollar};
    // The callback keeps its own copy of the item, because the reference may point into a
    // catalogue list that is replaced while the payment runs.
    payments->Purchase(request, {this, [this, item](const PaymentResult& payment) { OnPaymentResult(item, payment); }});
}

// The back-end hears of the purchase before it is granted: every start rebuilds what the player owns from its record.
void Store2::OnPaymentResult(const VantrelItem& item, const PaymentResult& payment)
{
    // An outcome neither paid nor failed only gives the buttons back, without a popup.
    if (payment.Result != PaymentResult::Outcome::Paid)
    {
        ReleaseButtons();
        if (payment.Result == PaymentResult::Outcome::Failed)
            ShowPurchaseErrorPopup();
        return;
    }
    LockButtons();
    const auto onRecorded = [store = Ref(*this), item, payment](const VantrelResponse& reply) {
        if (store && GameState::UniverseReady.Value())
            return store->OnPurchaseRecorded(item, payment, reply);
        // A reset has begun meanwhile. The next inventory brings all that was bought, except diamonds.
        if (!reply.Error && item.Diamonds() > 0)
            VantrelClient::Instance().StartTask(GrantInNextScene(item, payment));
    };
    // Bound to Static rather than to this, since the reply has to be handled even when this store
    // no longer exists.
    VantrelClient::Instance().RecordPurchase(item.Id, {Static, onRecorded});
}

void Store2::OnPurchaseRecorded(const VantrelItem& item, const PaymentResult& payment, const VantrelResponse& reply)
{
    // An item that was already awarded is neither granted again nor reported as an error; the
    // inventory is consumed instead.
    if (!reply.Error)
        GrantRealMoneyPurchase(item, payment.Revenue, payment.Currency);
    else if (reply.FailedWith(VantrelError::DurableItemAlreadyAwarded))
        VantrelIntegration::ConsumeVantrelInventory();
    else
        ShowPurchaseErrorPopup();
    ReleaseButtons();
}

void Store2::ShowPurchaseErrorPopup()
{
    if (const Ref<Node> popup =
            GameState::currentState ? GameState::currentState->Find("Popups/Purchase Error Popup") : nullptr)
        popup->SetActive(true);
}

} // namespace heartwick
