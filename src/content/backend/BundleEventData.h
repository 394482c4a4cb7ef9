#pragma once

#include "content/backend/NotificationData.h"
#include "content/backend/PESData.h"
#include "content/backend/RequirementData.h"
#include "content/backend/SaleData.h"
#include "content/backend/WireRecord.h"

#include <memory>
#include <optional>
#include <vector>

namespace heartwick
{

// An event popup's package with the conditions under which it shows, as the content tools write it.
struct EventRequirements
{
    std::string AssetName;
    RequirementData Requirements;

    std::string AssetBundle() const { return "events/" + AssetName; }
};

// The back-end's schedule of event popups, sales, notifications and parallel events. It travels by shared pointer, so
// a freshly read record always counts as a change. An absent list is empty to every reader.
struct BundleEventData
{
    std::optional<std::vector<RequirementData>> Popups;
    std::optional<std::vector<RequirementData>> Requirements;
    std::optional<std::vector<ScheduledNotification>> Notifications;
    std::optional<std::vector<MobileNotificationType>> NotificationsToCancel;
    std::optional<heartwick::SaleData> SaleData;
    // The single event of older records; Validate moves it into EventData.
    std::optional<heartwick::PESData> PESData;
    std::optional<std::vector<heartwick::PESData>> EventData;
    // An UpdateSettings value: none, optional or mandatory.
    std::int32_t UpdateSetting = 0;
    // The client versions that are asked to update; 0 or less is no bound.
    int MinUpdateVersion = -1;
    int MaxUpdateVersion = -1;
    WIRE_FIELDS(WireRecord, Popups, Requirements, Notifications, NotificationsToCancel, SaleData, PESData, EventData,
                UpdateSetting, MinUpdateVersion, MaxUpdateVersion)

    void Validate();

    template <class T>
    static void AddToArray(std::optional<std::vector<T>>& array, const T& value, bool checkUniqueValue)
    {
        std::vector<T> list = array.value_or(std::vector<T>{});
        if (checkUniqueValue && std::ranges::find(list, value) != list.end() && array)
            return;
        list.push_back(value);
        array = std::move(list);
    }
    void UpdateAssetBundle(const RequirementData& popup) { AddToArray(Popups, popup, false); }
    void UpdateAssetBundle(const EventRequirements& popup) { AddToArray(Requirements, popup.Requirements, false); }
    void SetNotifications(std::vector<ScheduledNotification> list) { Notifications = std::move(list); }
    void SetNotificationsToCancel(std::vector<MobileNotificationType> list) { NotificationsToCancel = std::move(list); }

    // A record for trying events out: this one's popups and sale, and one or two events starting in a few seconds.
    std::shared_ptr<BundleEventData> WithDebugPES(const std::string& pesAssetBundle1,
                                                  const std::string& pesAssetBundle2 = {}) const;
};

} // namespace heartwick
