#pragma once

#include "core/Prelude.h"
#include "core/save/Settings.h"
#include "engine/ui/SliderBar.h"

namespace heartwick
{

class AudioMixer;
class CheckBox;
class DialogueManager;

// The end of the date: its grade, and what it earned.
class DateEndPopup final : public Component
{
public:
    Ref<DialogueManager> Manager;
    Ref<Label> RankText;
    Ref<Label> AffectionText;

    static std::string GetGrade(int mood, int maxMood);
    void OnExit();

    void Describe(Fields& fields) override;
    void OnEnable() override;
};

// Leaves the date half way, after asking. The scene stands still while it asks.
class ExitPopup final : public Component
{
public:
    Ref<DialogueManager> Manager;

    void Open();
    void Close();
    void Exit();

    void Describe(Fields& fields) override { fields("DialogueManager", Manager); }
    // However it is shown, the back key included.
    void OnEnable() override { Clock::SetTimeScale(0); }
    void OnDisable() override { Clock::SetTimeScale(1); }
};

// The player's settings, from inside a date. Volumes are heard at once; OK keeps them, Cancel puts them back.
class SettingsPopup final : public Component
{
public:
    Ref<AudioMixer> Mixer;
    Ref<DialogueManager> Manager;
    Ref<SliderBar> SfxSlider;
    Ref<SliderBar> MusicSlider;
    Ref<SliderBar> VoiceSlider;
    Ref<CheckBox> ParticlesCheckbox;
    Ref<CheckBox> SkipIntrosCheckbox;
    Ref<CheckBox> CloudBackupCheckbox;
    Ref<CheckBox> PhoneFlingCheckbox;
    Ref<CheckBox> ImagePopupsCheckbox;
    Ref<CheckBox> NsfwCheckbox;
    Ref<CheckBox> VibrationCheckbox;
    Ref<Node> QmsIdCopy;
    Ref<Label> QmsId;

    void OnOk();
    void OnCancel();
    void SetSfxVolume(float value);
    void SetMusicVolume(float value);
    void SetVoiceVolume(float value);
    // Settled as doing nothing, as on the phone.
    void CopyVantrelID() {}

    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetMixer(std::string_view parameter, float volume);

    Settings::Data initialSettings;
};

} // namespace heartwick
