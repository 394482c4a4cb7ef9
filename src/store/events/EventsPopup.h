#pragma once

#include "content/backend/BundleEventData.h"
#include "core/Prelude.h"
#include "store/events/PopupEventData.h"

#include <memory>

namespace heartwick
{

// Fetches the event record, applies its notifications and sale, may ask for an update, and shows the record's valid
// popups, each a package of its own: one after another from the URL, or all at once from a record in hand.
class EventsPopup final : public Component
{
public:
    // The popup packages that the direct entry has shown in this run.
    static inline std::vector<std::string> ShownPopups;

    void InitEventPopup(std::string jsonDataUrl);
    void InitEventPopup(std::shared_ptr<BundleEventData> eventData, Callback<> onComplete);

    // The popup's name in its package: what follows the package name's last "/".
    static std::string PopupName(std::string_view packageName);

private:
    static AsyncTask ShowEventsBundleAsync(Ref<EventsPopup> self);
    static AsyncTask ShowBundleEventData(Ref<EventsPopup> self, Callback<> onComplete);
    static AsyncTask HandlePopup(Ref<EventsPopup> self, std::string name);
    static void ApplyNotificationsAndSale(const BundleEventData& record);

    std::string jsonDataUrl = "wrongDataStub";
    bool isEventValid = false;
    std::shared_ptr<BundleEventData> bundleEventData;
    std::optional<PopupEventData> eventData;
};

} // namespace heartwick
