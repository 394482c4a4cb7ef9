/*
 * Shows the date's three popups: the result, the question before leaving, and the settings. The
 * first two end by calling Leave on the dialogue manager. The settings popup takes a snapshot of
 * the stored settings when it is shown and sends slider moves straight to the mixer. OnOk then
 * writes the controls over a copy of that snapshot, while OnCancel puts the snapshot back. The
 * exit and settings popups stop the clock while they are enabled and set it running again when
 * they are disabled.
 */
#include "conversations/date/DatePopups.h"

#include "content/backend/VantrelClient.h"
#include "conversations/date/AudioManager.h"
#include "conversations/date/AudioMixer.h"
#include "conversations/date/DateRules.h"
#include "conversations/date/DialogueManager.h"
#include "core/format/Numbers.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "engine/storage/Resources.h"
#include "engine/ui/SliderBar.h"
#include "presentation/language/LocalizedText.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/SettingsUI.h"
#include "presentation/widgets/CheckBox.h"

namespace heartwick
{

std::string DateEndPopup::GetGrade(int mood, int maxMood)
{
    return DateRules::Grade(mood, maxMood);
}

void DateEndPopup::Describe(Fields& fields)
{
    fields("DialogueManager", Manager);
    fields("RankText", RankText);
    fields("AffectionText", AffectionText);
}

// Filled in at each showing, so the texts follow the mood and affection of that moment.
void DateEndPopup::OnEnable()
{
    if (!Manager)
        return;
    RankText->SetText(Translations::GetTranslation("uielement_789", "Date Rank:") + " " +
                      GetGrade(Manager->CurrentMood(), Manager->MaxMood));
    // With no affection to earn, a line about the character replaces the "Affection Earned"
    // figure.
    if (Manager->MaxAffection <= 0)
        AffectionText->SetText(
            Format(Translations::GetTranslation("uielement_792", "{0} couldn't possibly feel more affection for you!"),
                   Translations::TranslateBoyName(Manager->BoyName)));
    else
        AffectionText->SetText(Translations::GetTranslation("uielement_791", "Affection Earned:") + " " +
                               FormatGroupedInteger(Manager->Affection(), Translations::CultureContext));
}

void DateEndPopup::OnExit()
{
    if (Manager)
        Manager->Leave();
}

void ExitPopup::Open()
{
    GetNode().SetActive(true);
}

void ExitPopup::Close()
{
    GetNode().SetActive(false);
}

void ExitPopup::Exit()
{
    // Without a manager there is no date to leave, and the popup stays open.
    if (!Manager)
        return;
    // The texts under the manager's node are released first, while the date is still there; Leave
    // comes last.
    for (const Ref<LocalizedText>& text : Manager->GetNode().GetAllInChildren<LocalizedText>(true))
        text->DeInit();
    Manager->Leave();
}

void SettingsPopup::Describe(Fields& fields)
{
    fields("AudioMixer", Mixer);
    fields("DialogueManager", Manager);
    fields("SfxSlider", SfxSlider);
    fields("MusicSlider", MusicSlider);
    fields("VoiceSlider", VoiceSlider);
    fields("ParticlesCheckbox", ParticlesCheckbox);
    fields("SkipIntrosCheckbox", SkipIntrosCheckbox);
    fields("CloudBackupCheckbox", CloudBackupCheckbox);
    fields("PhoneFlingCheckbox", PhoneFlingCheckbox);
    fields("ImagePopupsCheckbox", ImagePopupsCheckbox);
    fields("NsfwCheckbox", NsfwCheckbox);
    fields("VibrationCheckbox", VibrationCheckbox);
    fields("QmsIdCopy", QmsIdCopy);
    fields("QmsId", QmsId);
}

// Each slider reports its moves to a setter that changes only the mixer. Nothing is stored until
// OnOk.
void SettingsPopup::Awake()
{
    SfxSlider->OnValueChanged.AddListener(this, [this] { SetSfxVolume(SfxSlider->Value()); });
    MusicSlider->OnValueChanged.AddListener(this, [this] { SetMusicVolume(MusicSlider->Value()); });
    VoiceSlider->OnValueChanged.AddListener(this, [this] { SetVoiceVolume(VoiceSlider->Value()); });
}

// Sliders hold linear volumes and the mixer takes decibels, so a slider at 0.1 sends -20 dB.
void SettingsPopup::SetMixer(std::string_view parameter, float volume)
{
    if (Mixer)
        Mixer->SetFloat(parameter, AudioManager::AudioLinearToDecibels(volume));
}

void SettingsPopup::SetSfxVolume(float value)
{
    SetMixer("SFXVolume", value);
}

void SettingsPopup::SetMusicVolume(float value)
{
    SetMixer("MusicVolume", value);
}

void SettingsPopup::SetVoiceVolume(float value)
{
    SetMixer("VoiceoverVolume", value);
}

void SettingsPopup::OnEnable()
{
    Clock::SetTimeScale(0);
    // Taken before the controls are filled, because OnOk and OnCancel both work from this copy.
    initialSettings = Settings::GetData();
    SfxSlider->SetValue(initialSettings.EffectsVolume, false);
    MusicSlider->SetValue(initialSettings.MusicVolume, false);
    VoiceSlider->SetValue(initialSettings.VoiceVolume, false);
    // This box says that particles are on, while the stored flag says that they are off, hence the
    // negation here and in OnOk. The boxes below show their "disabled" flags as they are.
    ParticlesCheckbox->SetChecked(!initialSettings.ParticlesDisabled);
    SkipIntrosCheckbox->SetChecked(initialSettings.IntrosDisabled);
    CloudBackupCheckbox->SetChecked(initialSettings.DisableCloudBackup);
    PhoneFlingCheckbox->SetChecked(initialSettings.PhoneFlingNotificationsDisabled);
    ImagePopupsCheckbox->SetChecked(initialSettings.PopupsDisabled);
    // NextLanguage is shared with SettingsUI, so it is set from the stored settings here, and a
    // choice left over from an earlier visit is not picked up by OnOk.
    SettingsUI::NextLanguage = initialSettings.NextLanguage;
    if (NsfwCheckbox)
    {
        // The box appears only where such content is allowed at all.
        NsfwCheckbox->GetNode().SetActive(GameState::NSFWAllowed);
        NsfwCheckbox->SetChecked(GameState::NSFW);
    }
    // The id is shown in upper-case hexadecimal: 255 reads "QMS ID: FF". A player who is not
    // logged in sees an empty label.
    if (QmsId)
        QmsId->SetText(VantrelClient::LoggedIn ? fmt::format("QMS ID: {:X}", VantrelClient::VantrelId) : "");
}

void SettingsPopup::OnDisable()
{
    // Sets the normal speed whichever way the popup closes, not the speed from before it opened.
    Clock::SetTimeScale(1);
}

void SettingsPopup::OnOk()
{
    // Both languages are read before the switch, so the comparison is with the language still in
    // use.
    const Language selected = Translations::SelectedLanguage();
    const Language pending = SettingsUI::NextLanguage;
    Log::Info("{} {}", Translations::GetLanguageId(selected), Translations::GetLanguageId(pending));
    if (selected != pending)
    {
        Log::Info("Updating language to {}", Translations::GetLanguageId(pending));
        // The callback keeps its own reference to the manager and tests it when it runs, since the
        // switch may finish later.
        const Ref<DialogueManager> manager = Manager;
        Translations::InitLanguage(pending,
                                   {this, [manager] {
                                        // The switch empties the table, and the date's English goes with it.
                                        if (manager)
                                            Translations::AddTokens(Resources::LoadText(manager->English).value_or(""));
                                    }});
    }
    Settings::Data settings = initialSettings;
    // The ads opt-out has no box here, so it stays as the player left it.
    settings.ParticlesDisabled = !ParticlesCheckbox->Checked();
    settings.IntrosDisabled = SkipIntrosCheckbox->Checked();
    settings.PopupsDisabled = ImagePopupsCheckbox->Checked();
    settings.PhoneFlingNotificationsDisabled = PhoneFlingCheckbox->Checked();
    settings.DisableCloudBackup = CloudBackupCheckbox->Checked();
    settings.EffectsVolume = SfxSlider->Value();
    settings.MusicVolume = MusicSlider->Value();
    settings.VoiceVolume = VoiceSlider->Value();
    settings.NextLanguage = pending;
    // SetData must come before SaveState, so that the save holds the new values.
    Settings::SetData(settings);
    Settings::SaveState();
    GetNode().SetActive(false);
}

// The sliders have already changed what is heard, so the setters put the mixer back as well as the
// stored data. The checkboxes need no undoing, as they are read only in OnOk.
void SettingsPopup::OnCancel()
{
    SetSfxVolume(initialSettings.EffectsVolume);
    SetMusicVolume(initialSettings.MusicVolume);
    SetVoiceVolume(initialSettings.VoiceVolume);
    Settings::SetData(initialSettings);
    GetNode().SetActive(false);
}

} // namespace heartwick
