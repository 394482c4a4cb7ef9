#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace platform
{

// A product as the platform's shop lists it.
struct ProductListing
{
    std::string Id;
    // In the player's currency.
    std::string LocalizedPrice;
};

struct PaymentRequest
{
    std::string ProductId;
    std::string Description;
    std::string PriceText;
    // What the catalogue asks, for a service that has no prices of its own.
    float Dollars = 0;
};

struct PaymentResult
{
    enum class Outcome
    {
        Paid,
        Cancelled,
        Failed
    };

    Outcome Result = Outcome::Failed;
    float Revenue = 0;
    std::string Currency;
};

// Takes real money for a product.
class Payments : public engine::Component
{
public:
    virtual std::vector<ProductListing> Products() const = 0;
    // Answers exactly once.
    virtual void Purchase(const PaymentRequest& request, engine::Callback<const PaymentResult&> onResult) = 0;
};

} // namespace platform
