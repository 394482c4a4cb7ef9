/*
 * Carries the settings between the store and the popup's controls. OnEnable takes a snapshot and
 * ticks the boxes from the Switches table, then Init sets the sliders and whatever depends on
 * progress. OnOK reads the controls back through the same tables, stores and saves them. The music
 * and mute handlers write to the store at once, so OnCancel needs the snapshot to undo them.
 */
#include "presentation/screens/SettingsUI.h"

#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "presentation/CastRequests.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/MobileFeaturesUtil.h"
#include "presentation/sound/Audio.h"
#include "presentation/sound/Voiceover.h"
#include "presentation/widgets/CheckBox.h"
#include "presentation/widgets/Slider.h"

#include <algorithm>
#include <array>

namespace heartwick
{
namespace
{

using Data = Settings::Data;

// Ties a box to its flag for both directions, since comparing with whenTicked also undoes itself.
// With whenTicked false, a ParticlesDisabled of false shows a tick; clearing the box gives false
// == false, so the flag becomes true.
struct Switch
{
    std::string_view path;
    bool Data::*flag;
    // The flag's value while the box is ticked.
    bool whenTicked;
};

constexpr std::string_view Intros = "Dialog/Intros Checkbox";
constexpr std::string_view Popups = "Dialog/Popup Checkbox";
constexpr std::string_view Vibration = "Dialog/Vibration Checkbox";
constexpr std::string_view PhoneFlings = "Dialog/Phone Flings Checkbox";
constexpr std::string_view SpeedDate = "Dialog/Speed Date Checkbox";
constexpr std::string_view FullVoices = "Dialog/Full Voices Checkbox";
constexpr std::string_view LanguageDropdown = "Dialog/Language";

constexpr auto Switches = std::to_array<Switch>({
    {"Dialog/Particle Checkbox", &Data::ParticlesDisabled, false},
    {Intros, &Data::IntrosDisabled, true},
    {Popups, &Data::PopupsDisabled, true},
    {"Dialog/Notifications Checkbox", &Data::NotificationsDisabled, false},
    {Vibration, &Data::VibrationDisabled, false},
    {"Dialog/Cloud Checkbox", &Data::DisableCloudBackup, true},
    {PhoneFlings, &Data::PhoneFlingNotificationsDisabled, true},
    {SpeedDate, &Data::SpeedDatePopupsEnabled, false},
    {FullVoices, &Data::FullVoicesEnabled, false},
});

struct Volume
{
    std::string_view path;
    float Data::*level;
};

// Mute looks its slider up here without testing for a miss, so every volume passed to it needs a
// row.
constexpr auto Volumes = std::to_array<Volume>({
    {"Dialog/Music Slider/Slider Bar Slider", &Data::MusicVolume},
    {"Dialog/SFX Slider/Slider Bar Slider", &Data::EffectsVolume},
    {"Dialog/Voice Slider/Slider Bar Slider", &Data::VoiceVolume},
});

constexpr std::string_view MoreCloseButton = "/Popups/More/More Panel/Close Button";

// Reads all the settings and writes them back with one level changed, so the others survive.
// Saving is left to OnOK.
void StoreVolume(float Data::*level, float volume)
{
    Data settings = Settings::GetData();
    settings.*level = volume;
    Settings::SetData(settings);
}

// Music that was off may never have been loaded.
void ApplyVolumesAndStartMusic()
{
    // This comes first so that loaded music resumes; InitMusic then finds it playing and returns
    // without loading it again.
    const auto audio = Audio::Current();
    audio->SetVolume(true);
    audio->StartTask(audio->InitMusic());
}

void ReloadVoice()
{
    const auto voiceover = Voiceover::Current();
    voiceover->VoiceoverSource->Stop();
    if (const auto current = CastRequests::Current())
        voiceover->PreloadBundle(Voiceover::BundleType::Boy, *current);
}

} // namespace

void SettingsUI::OnEnable()
{
    // Must come before any handler can write to the store, because OnCancel restores exactly this
    // copy.
    oldSettings = Settings::GetData();
    for (const Switch& option : Switches)
        At<CheckBox>(option.path).SetChecked(oldSettings.*option.flag == option.whenTicked);
    // Hidden while this popup is open; OnDisable brings it back whichever way the popup closes.
    At(MoreCloseButton).SetActive(false);
    if (MobileFeaturesUtil::IsIpad())
        At(Vibration).SetActive(false);
    Init();
}

void SettingsUI::OnDisable()
{
    if (const auto closeButton = Find(MoreCloseButton))
        closeButton->SetActive(true);
}

void SettingsUI::Init()
{
    At<Label>("/Popups/Language Disclaimer/Dialog/Text")
        .SetText(Translations::GetDisclaimer(Translations::SelectedLanguage()));
    At<CheckBox>(SpeedDate).SetInteractable(CastRequests::IsUnlocked(BoyIdOf(GirlName::Ruvo)));
    At<CheckBox>(FullVoices).SetInteractable(true);
    At<CheckBox>(FullVoices).SetChecked(!Settings::FullVoicesEnabled());
    ShowVolumes();
    if (const auto graphics = Find("Dialog/Graphics Settings"))
        graphics->SetActive(false);
    // Has to follow the lines above, because it replaces the speed date box's state with the
    // event's own rule.
    if (Universe::PES)
        HideWhatEventsLack();
    GetNode().SetActive(true);
}

void SettingsUI::ShowVolumes()
{
    for (const Volume& volume : Volumes)
        At<Slider>(volume.path).SetValue(Settings::GetData().*volume.level);
}

void SettingsUI::HideWhatEventsLack()
{
    const bool hasSpeedDates = CastRequests::IsCourted(GirlName::Ruvo);
    At(SpeedDate).SetActive(hasSpeedDates);
    At<CheckBox>(SpeedDate).SetInteractable(hasSpeedDates);
    for (const std::string_view path : {PhoneFlings, FullVoices, LanguageDropdown, Intros, Popups})
        At(path).SetActive(false);
}

// What has no control here, such as the ads opt-out, stays as it is.
Settings::Data SettingsUI::ReadControls() const
{
    Data settings = Settings::GetData();
    // Hidden boxes are read as well. They still hold what OnEnable gave them, so their flags come
    // out unchanged.
    for (const Switch& option : Switches)
        settings.*option.flag = At<CheckBox>(option.path).Checked() == option.whenTicked;
    for (const Volume& volume : Volumes)
        settings.*volume.level = Clamp01(At<Slider>(volume.path).Value());
    // Events hide the dropdown. NextLanguage is static and starts as English, so without this test
    // an OK there could replace the stored language.
    if (At(LanguageDropdown).ActiveSelf())
        settings.NextLanguage = NextLanguage;
    return settings;
}

void SettingsUI::OnOK()
{
    const Data settings = ReadControls();
    // Stored before the audio steps below, which take their volumes from Settings and not from
    // this copy.
    Settings::SetData(settings);
    Settings::SaveState();
    GameState::QueueSave();

    // Fires at every OK with notifications off, even if they were off before, so a handler must
    // stand repeats.
    if (settings.NotificationsDisabled)
        OnNotificationsSwitchedOff.Invoke();
    // The second test catches a change of mind while the earlier choice is still downloading.
    if (settings.NextLanguage != Translations::SelectedLanguage() || settings.NextLanguage != oldSettings.NextLanguage)
        Translations::InitLanguage(settings.NextLanguage);
    ReloadVoice();
    ApplyVolumesAndStartMusic();
    GetNode().SetActive(false);
}

void SettingsUI::OnCancel()
{
    Settings::SetData(oldSettings);
    // Resumes music that MuteMusic paused. If the level was 0.6, muting stored 0; the line above
    // restores 0.6, and this call applies it and plays on.
    Audio::Current()->SetVolume(true);
    GetNode().SetActive(false);
}

void SettingsUI::AdjustMusic(float volume)
{
    StoreVolume(&Data::MusicVolume, volume);
    ApplyVolumesAndStartMusic();
}

// The member pointer picks both the setting to clear and, by matching the level column of Volumes,
// the slider to move to 0.
void SettingsUI::Mute(float Data::*volume)
{
    StoreVolume(volume, 0);
    At<Slider>(std::ranges::find(Volumes, volume, &Volume::level)->path).SetValue(0);
}

void SettingsUI::MuteMusic()
{
    Mute(&Data::MusicVolume);
    // Mute changes the store and the slider but no audio source itself, so the music is paused
    // here.
    Audio::Current()->Music->Pause();
}

void SettingsUI::MuteSound()
{
    Mute(&Data::EffectsVolume);
}

void SettingsUI::MuteVoice()
{
    Mute(&Data::VoiceVolume);
}

void SettingsUI::VerifyNSFWPatch()
{
    CastRequests::ReloadPortraits();
    CastRequests::ReloadPinups();
}

} // namespace heartwick
