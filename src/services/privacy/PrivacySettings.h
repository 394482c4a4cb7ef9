#pragma once

#include "core/Prelude.h"
#include "core/save/Settings.h"

#include <atomic>

namespace heartwick
{

// The privacy dialog, and the four switches behind it: ads, analytics, the maker's own data and crash reports. True
// means switched off. The switches are the player's, not a universe's: they are stored without an event's prefix, so
// that entering a parallel event undoes no opt-out.
class PrivacySettings final : public Component
{
public:
    static constexpr const char* AdsKey = "SettingsAdsDisabled";
    static constexpr const char* AnalyticsKey = "SettingsAnalyticsDisabled";
    static constexpr const char* QuillmereKey = "SettingsQuillmereAnalyticsDisabled";
    static constexpr const char* CrashReportingKey = "SettingsCrashReportingDisabled";

    // Held by the settings, because the phone, which lies below this folder, reads it too.
    static inline bool& AdsDisabled = Settings::AdsOptOut;
    // Read by the event forwarders on any thread.
    static inline std::atomic<bool> AnalyticsDisabled{false};
    static inline bool AnalyticsQuillmereDisabled = false;
    static inline bool CrashReportingDisabled = false;
    // Raised by every setting of the analytics switch, changed or not.
    static inline Event<bool> OnAnalyticsDisabledChanged;

    static void SetAnalyticsDisabled(bool disabled);
    static void LoadState();
    static void SaveState();
    // Has the switches read again whenever the settings are. Once is enough, and again changes nothing.
    static void FollowSettings();

    void OpenPrivacyMenu();
    void OnOk();
    void OnCancel();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCloseButton(bool shown) const;
};

} // namespace heartwick
