/*
 * Shows one purchase at a time as a dialog and answers through the stored callback.
 */
#include "platform/PaymentDialog.h"

#include "engine/scene/Node.h"
#include "engine/ui/Label.h"

#include <utility>

namespace platform
{

void PaymentDialog::Purchase(const PaymentRequest& request, engine::Callback<const PaymentResult&> onResult)
{
    // A second request is turned away, so that the first keeps its callback.
    if (answer)
    {
        onResult({PaymentResult::Outcome::Cancelled});
        return;
    }
    answer = std::move(onResult);
    dollars = request.Dollars;
    At<engine::Label>("Dialog/Description").SetText(request.Description);
    At<engine::Label>("Dialog/Price").SetText(request.PriceText);
    GetNode().SetActive(true);
}

void PaymentDialog::Buy()
{
    // Taken out before hiding, or OnDisable would report Cancelled for what was paid.
    const auto onResult = std::exchange(answer, {});
    GetNode().SetActive(false);
    onResult({PaymentResult::Outcome::Paid, dollars, "USD"});
}

void PaymentDialog::OnDisable()
{
    std::exchange(answer, {})({PaymentResult::Outcome::Cancelled});
}

} // namespace platform
