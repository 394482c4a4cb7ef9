#pragma once

#include "platform/Payments.h"

namespace platform
{

// The desktop's stand-in for a shop: a dialog that asks, and charges nothing.
class PaymentDialog final : public Payments
{
public:
    std::vector<ProductListing> Products() const override { return {}; }
    void Purchase(const PaymentRequest& request, engine::Callback<const PaymentResult&> onResult) override;

    void Buy();
    // Closing the dialog in any other way cancels.
    void OnDisable() override;

private:
    engine::Callback<const PaymentResult&> answer;
    float dollars = 0;
};

} // namespace platform
