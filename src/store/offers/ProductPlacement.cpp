/*
 * Reports a promotion's actions to analytics, each with the milliseconds since the report before
 * it. Enabling the component restarts that clock and sends the first report.
 */
#include "store/offers/ProductPlacement.h"

#include "content/telemetry/AnalyticsManager.h"

namespace heartwick
{

void ProductPlacement::Describe(Fields& fields)
{
    fields("Id", Id);
    fields("Type", Type, {"Banner", "Button", "Popup"});
    fields("OfferId", OfferId);
    fields("AdId", AdId);
    fields("ScreenName", ScreenName);
}

std::string_view ProductPlacement::GetTypeName(ProductPlacementType type)
{
    switch (type)
    {
    case ProductPlacementType::Banner:
        return "banner";
    case ProductPlacementType::Button:
        return "button";
    case ProductPlacementType::Popup:
        return "fullscreen_popup";
    }
    throw std::logic_error(fmt::format("Unhandled product placement type {}", static_cast<int>(type)));
}

void ProductPlacement::OnEnable()
{
    // Starting from now makes "show" report about zero, not the time since an earlier "close".
    lastEventTime = Clock::UtcNow();
    RecordAction("show");
}

void ProductPlacement::RecordAction(std::string_view action)
{
    const DateTime now = Clock::UtcNow();
    // The exchange reads the previous time and stores the new one in one step; 2.5 seconds after
    // the last report gives 2500.
    const int milliseconds = SaturateCast<int>((now - std::exchange(lastEventTime, now)).TotalSeconds() * 1000);
    AnalyticsManager::OnPromotionShown(Id, GetTypeName(Type), OfferId, AdId, action, milliseconds, ScreenName);
}

} // namespace heartwick
