#pragma once

#include "core/Prelude.h"
#include "core/save/Settings.h"
#include "presentation/language/Language.h"

namespace heartwick
{

// The settings popup. Volumes apply while they are changed; OK saves everything, and Cancel puts it all back.
class SettingsUI : public Component
{
public:
    // The dropdown's choice, which OK applies.
    static inline Language NextLanguage = Language::English;
    // The player confirmed settings that switch notifications off, for those scheduled to be withdrawn.
    static inline Event<> OnNotificationsSwitchedOff;

    // Brings the options that depend on the game's progress up to date, and shows the popup.
    void Init();
    void OnOK();
    void OnCancel();
    void AdjustMusic(float volume);
    void MuteMusic();
    void MuteSound();
    void MuteVoice();
    void VerifyNSFWPatch();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowVolumes();
    void HideWhatEventsLack();
    void Mute(float Settings::Data::*volume);
    Settings::Data ReadControls() const;

    Settings::Data oldSettings;
};

} // namespace heartwick
