#pragma once

#include "core/data/Language.h"
#include "engine/base/Event.h"

// The player's preferences. They are loaded on first use and shared by all universes.
// A screen edits a copy from GetData, hands it to SetData and calls SaveState.
namespace heartwick::Settings
{

struct Data
{
    bool AdsDisabled = false;
    bool ParticlesDisabled = false;
    bool IntrosDisabled = false;
    bool PopupsDisabled = false;
    bool NotificationsDisabled = false;
    bool VibrationDisabled = false;
    bool SpeedDatePopupsEnabled = false;
    bool PhoneFlingNotificationsDisabled = false;
    bool FullVoicesEnabled = false;
    float MusicVolume = 0.2f;
    float EffectsVolume = 0.2f;
    float VoiceVolume = 1;
    bool DisableCloudBackup = false;
    Language NextLanguage = Language::English;

    bool operator==(const Data&) const = default;
};

// The ads opt-out. Every part of the game reads it, but the privacy dialog switches and stores it.
inline bool AdsOptOut = false;

// Fired by LoadState, once the record is read: what else the player set is to be read with it.
inline engine::Event<> OnLoaded;

void LoadState();
// Writes the record, but for the ads opt-out, and saves the store.
void SaveState();
bool IsLoaded();

Data GetData();
void SetData(const Data& data);

inline bool AdsDisabled()
{
    return GetData().AdsDisabled;
}
inline bool ParticlesDisabled()
{
    return GetData().ParticlesDisabled;
}
inline bool IntrosDisabled()
{
    return GetData().IntrosDisabled;
}
inline bool PopupsDisabled()
{
    return GetData().PopupsDisabled;
}
inline bool NotificationsDisabled()
{
    return GetData().NotificationsDisabled;
}
inline bool VibrationDisabled()
{
    return GetData().VibrationDisabled;
}
inline bool SpeedDatePopupsEnabled()
{
    return GetData().SpeedDatePopupsEnabled;
}
inline bool PhoneFlingNotificationsDisabled()
{
    return GetData().PhoneFlingNotificationsDisabled;
}
inline bool FullVoicesEnabled()
{
    return GetData().FullVoicesEnabled;
}
inline float MusicVolume()
{
    return GetData().MusicVolume;
}
inline float EffectsVolume()
{
    return GetData().EffectsVolume;
}
inline float VoiceVolume()
{
    return GetData().VoiceVolume;
}
inline bool DisableCloudBackup()
{
    return GetData().DisableCloudBackup;
}
inline Language NextLanguage()
{
    return GetData().NextLanguage;
}

} // namespace heartwick::Settings
