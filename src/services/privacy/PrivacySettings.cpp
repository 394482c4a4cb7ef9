/*
 * Keeps the privacy switches in step with the stored preferences and the dialog's checkboxes.
 * LoadState reads the preferences into the static switches, OnEnable copies those to the
 * checkboxes, and OnOk copies the checkboxes back and saves them. The sense flips on the way: a
 * switch is true when its feature is off, while a ticked box means on. Analytics changes go
 * through SetAnalyticsDisabled, so that its listeners hear of them.
 */
#include "services/privacy/PrivacySettings.h"

#include "core/hub/GameState.h"
#include "core/save/PlayerPrefs.h"
#include "platform/Privacy.h"
#include "presentation/widgets/CheckBox.h"
#include "presentation/widgets/FeedbackPopup.h"
#include "services/ads/AdManager.h"

namespace heartwick
{
namespace
{
// Reads and writes must pass the same value, or an opt-out would be saved under one key and looked
// up under another.
constexpr bool IgnorePes = true;

// Ties a checkbox to its switch. Read and Write both speak of "off", so the callers negate the
// checkbox state. A further switch also needs its lines in LoadState and SaveState.
struct Switch
{
    const char* Checkbox;
    bool (*Read)();
    void (*Write)(bool);
};

constexpr Switch Switches[] = {
    {"Dialog/Ads Checkbox", [] { return PrivacySettings::AdsDisabled; },
     [](bool off) { PrivacySettings::AdsDisabled = off; }},
    {"Dialog/Analytics Checkbox", [] { return PrivacySettings::AnalyticsDisabled.load(); },
     &PrivacySettings::SetAnalyticsDisabled},
    {"Dialog/Quillmere Analytics Checkbox", [] { return PrivacySettings::AnalyticsQuillmereDisabled; },
     [](bool off) { PrivacySettings::AnalyticsQuillmereDisabled = off; }},
    {"Dialog/Crash Information Checkbox", [] { return PrivacySettings::CrashReportingDisabled; },
     [](bool off) { PrivacySettings::CrashReportingDisabled = off; }},
};

// Only a stored 1 is an opt-out; anything else, damaged values too, leaves the switch on.
bool ReadSwitch(const char* key)
{
    const int stored = PlayerPrefs::GetInt(key, 0, IgnorePes);
    if (stored != 0 && stored != 1)
        Log::Warning("[PrivacySettings] {} holds {}, which counts as switched on.", key, stored);
    return stored == 1;
}

void WriteSwitch(const char* key, bool off)
{
    PlayerPrefs::SetInt(key, off ? 1 : 0, IgnorePes);
}
} // namespace

void PrivacySettings::SetAnalyticsDisabled(bool disabled)
{
    // Stored before the event is raised, so a listener that reads the switch sees the new value.
    AnalyticsDisabled = disabled;
    OnAnalyticsDisabledChanged.Invoke(disabled);
}

void PrivacySettings::LoadState()
{
    AdsDisabled = ReadSwitch(AdsKey);
    AnalyticsQuillmereDisabled = ReadSwitch(QuillmereKey);
    CrashReportingDisabled = ReadSwitch(CrashReportingKey);
    // Set last, so that listeners of the analytics event find the other three switches already
    // loaded.
    SetAnalyticsDisabled(ReadSwitch(AnalyticsKey));
    // Capture lives in the platform layer, which has to be told after each change of the crash
    // switch. OnOk does the same.
    platform::Privacy::SetExceptionCapture(!CrashReportingDisabled);
}

void PrivacySettings::FollowSettings()
{
    static bool following = false;
    if (!std::exchange(following, true))
        Settings::OnLoaded.AddListener(Static, &PrivacySettings::LoadState);
}

void PrivacySettings::SaveState()
{
    WriteSwitch(AdsKey, AdsDisabled);
    WriteSwitch(AnalyticsKey, AnalyticsDisabled);
    WriteSwitch(QuillmereKey, AnalyticsQuillmereDisabled);
    WriteSwitch(CrashReportingKey, CrashReportingDisabled);
    GameState::QueueSave();
}

void PrivacySettings::Start()
{
    LoadState();
}

void PrivacySettings::OpenPrivacyMenu()
{
    GetNode().SetActive(true);
}

void PrivacySettings::OnEnable()
{
    // Refills the boxes from the switches, which discards ticks left over from a cancelled visit.
    for (const Switch& option : Switches)
        At<CheckBox>(option.Checkbox).SetChecked(!option.Read());
    ShowCloseButton(false);
}

void PrivacySettings::OnDisable()
{
    ShowCloseButton(true);
}

void PrivacySettings::ShowCloseButton(bool shown) const
{
    // The button belongs to the panel outside this dialog, so it is searched for from the game
    // state, and its absence is tolerated.
    if (GameState::currentState)
        if (const Ref<Node> close = GameState::currentState->Find("Popups/More/More Panel/Close Button"))
            close->SetActive(shown);
}

void PrivacySettings::OnOk()
{
    // The old values must be taken before the loop below overwrites the switches.
    const bool adsWereOff = AdsDisabled;
    const bool wasOn[] = {!AdsDisabled, !AnalyticsDisabled, !AnalyticsQuillmereDisabled};
    for (const Switch& option : Switches)
        option.Write(!At<CheckBox>(option.Checkbox).Checked());
    platform::Privacy::SetExceptionCapture(!CrashReportingDisabled);
    SaveState();

    std::optional<FeedbackPopupData> message;
    // Ads are started again at once when they go from off to on.
    if (adsWereOff && !AdsDisabled)
    {
        AdManager::ReInitializeAds();
        message = FeedbackPopupData().SetText(
            "Ads Re-Enabled",
            "Thank you for re-enabling Ads!\n\nPlease note that Ads functionality might take a while to be restored.");
    }
    // Keeps the order of wasOn, as the loop compares the two by index. Crash reports are left out,
    // since their change was applied above.
    const bool nowOff[] = {AdsDisabled, AnalyticsDisabled, AnalyticsQuillmereDisabled};
    for (std::size_t i = 0; i < std::size(wasOn); ++i)
        if (wasOn[i] && nowOff[i])
            message = FeedbackPopupData().SetText(
                "Settings Changed", "Please note that for some of the changes to take effect, restarting the game is "
                                    "required.");
    if (message && GameState::currentState)
        FeedbackPopup::Show(*message);
    GetNode().SetActive(false);
}

void PrivacySettings::OnCancel()
{
    // Nothing to undo, because the switches aren't written before OnOk.
    GetNode().SetActive(false);
}

} // namespace heartwick
