#pragma once

#include "core/Prelude.h"

namespace heartwick
{
struct VantrelResponse;

// The player's data rights: a report of what the back-end holds about him, the deletion of his account or the
// cancelling of one that is pending, his device's privacy page, and what each kind of data is for.
class GDPR final : public Component
{
public:
    static constexpr const char* RequestPopup = "Request Data Popup";
    static constexpr const char* DeletePopup = "Delete Data Popup";

    void OpenRequestDataPopup();
    void OpenDeleteDataPopup();
    void RequestData();
    void DeleteData();
    // Also the button of the pending-deletion popup, which has no screen of its own to call.
    static void CancelDeletionRequest();
    void OpenPrivacyPage();

    void ShowCrashInfo();
    void ShowPrivacyAdsInfo();
    void ShowPrivacyAnalyticsInfo();
    void ShowAnalyticsInfo();
    void ShowPrivacyQuillmereAnalyticsInfo();

    // Empty when the platform can't tell, which blocks both requests.
    static std::string GetAndroidAdvertiserId();
    void UpdateAdId(const std::string& popupName, const std::string& advertisingId, bool androidTrackingEnabled,
                    const std::string& error, bool enablePopup);

private:
    // Checks the e-mail and the identifier; false, with the send button usable again, when a request can't go.
    bool ReadyToSend(Node& popup);
    void OnRequestAnswer(const VantrelResponse& reply);
    void OnDeleteAnswer(const VantrelResponse& reply);

    std::string advertisingId;
};

} // namespace heartwick
