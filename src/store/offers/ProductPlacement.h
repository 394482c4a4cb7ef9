/*
 * Holds the identifiers of one promotion and reports when it is enabled, when it is disabled, and
 * the actions that callers record in between.
 */
#pragma once

#include "core/Prelude.h"

namespace heartwick
{

enum class ProductPlacementType
{
    Banner,
    Button,
    Popup
};

// Tells telemetry how long a promotion was on screen.
class ProductPlacement final : public Component
{
public:
    std::string Id;
    ProductPlacementType Type = ProductPlacementType::Banner;
    std::string OfferId;
    std::string AdId;
    std::string ScreenName;

    static std::string_view GetTypeName(ProductPlacementType type);
    void RecordAction(std::string_view action);

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { RecordAction("close"); }

private:
    // Moved on by every report, so a duration runs from the previous action, not from "show".
    DateTime lastEventTime;
};

} // namespace heartwick
