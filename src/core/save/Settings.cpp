/*
 * Keeps one copy of the settings in memory and moves it to and from PlayerPrefs through tables
 * that pair a key with a field. The first GetData loads it if nothing has yet. SetData changes
 * memory alone, so SaveState must follow for a change to reach the disk.
 */
#include "core/save/Settings.h"

#include "core/data/Universe.h"
#include "core/save/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace heartwick::Settings
{
namespace
{

template <typename T>
struct SavedField
{
    std::string_view Key;
    T Data::*Field;
};

// The field is stored as it is, without inversion: 1 under "SettingsVibration" means that
// vibration is disabled.
constexpr SavedField<bool> Flags[] = {
    {"SettingsAdsDisabled", &Data::AdsDisabled},
    {"SettingsParticlesOff", &Data::ParticlesDisabled},
    {"SettingsFullVoices", &Data::FullVoicesEnabled},
    {"SettingsIntrosOff", &Data::IntrosDisabled},
    {"SettingsPopupsOff", &Data::PopupsDisabled},
    {"SettingsSpeedDatePopupsOn", &Data::SpeedDatePopupsEnabled},
    {"SettingsPhoneFlingNotificationsOff", &Data::PhoneFlingNotificationsDisabled},
    {"SettingsNotificationsOff", &Data::NotificationsDisabled},
    {"SettingsVibration", &Data::VibrationDisabled},
    {"SettingsDisableCloud", &Data::DisableCloudBackup},
};

constexpr SavedField<float> Volumes[] = {
    {"SettingsMusic", &Data::MusicVolume},
    {"SettingsEffects", &Data::EffectsVolume},
    {"SettingsVoice", &Data::VoiceVolume},
};

constexpr std::string_view LanguageKey = "SettingsLanguage";
// Passed as `ignorePes`, so the main game and its events share one set of settings.
constexpr bool Shared = true;

std::optional<Data> current;

} // namespace

void LoadState()
{
    Data data;
    for (const auto& [key, flag] : Flags)
        data.*flag = PlayerPrefs::GetInt(key, 0, Shared) == 1;
    // A NaN would pass through clamp, so it is skipped and the default stays; a stored 1.7 becomes
    // 1.
    for (const auto& [key, volume] : Volumes)
        if (const float stored = PlayerPrefs::GetFloat(key, data.*volume, Shared); !std::isnan(stored))
            data.*volume = std::clamp(stored, 0.f, 1.f);
    data.NextLanguage = static_cast<Language>(PlayerPrefs::GetInt(LanguageKey, 0, Shared));
    // Set before OnLoaded, so that a listener that calls GetData gets these values instead of
    // starting another load.
    current = data;
    OnLoaded.Invoke();
}

void SaveState()
{
    const Data data = GetData();
    for (const auto& [key, flag] : Flags)
        // An event has no full voices to choose, so the main game's choice stands. The ads opt-out belongs to the
        // privacy dialog, which stores it itself.
        if ((flag != &Data::FullVoicesEnabled || Universe::Rules().HasVoices) && flag != &Data::AdsDisabled)
            PlayerPrefs::SetInt(key, data.*flag ? 1 : 0, Shared);
    for (const auto& [key, volume] : Volumes)
        PlayerPrefs::SetFloat(key, data.*volume, Shared);
    PlayerPrefs::SetInt(LanguageKey, static_cast<int>(data.NextLanguage), Shared);
    PlayerPrefs::Save();
}

bool IsLoaded()
{
    return current.has_value();
}

Data GetData()
{
    if (!current)
        LoadState();
    // Refreshed at each read, so AdsOptOut overrides whatever LoadState or SetData left in this
    // field.
    current->AdsDisabled = AdsOptOut;
    return *current;
}

void SetData(const Data& data)
{
    current = data;
}

} // namespace heartwick::Settings
