/*
 * Lets the player pick a language from a dropdown or a row of buttons, and shows its disclaimer at
 * once. The dropdown leaves its choice in SettingsUI::NextLanguage, while a button writes it into
 * the settings data itself. Picks by index or by name both end in SetLanguage(Language), which
 * also brings the dropdown's shown entry into line.
 */
#include "presentation/language/LanguageSelectors.h"

#include "content/packages/AssetBundleManager.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "engine/ui/Dropdown.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/SettingsUI.h"

namespace heartwick
{

void LanguageDropdownSelector::Awake()
{
    const auto dropdown = Get<Dropdown>();
    dropdown->OnValueChanged.AddListener(this, [this, dropdown] { SetLanguageFromDropdown(dropdown->Value()); });
    DropUnavailableEntries();
}

// Picking a language that has no package would only give English.
void LanguageDropdownSelector::DropUnavailableEntries()
{
    if (!GameState::AssetManager)
        return;
    std::vector<std::string> entries = Get<Dropdown>()->Options();
    std::erase_if(entries, [](const std::string& entry) {
        const Language language = Translations::LanguageListedAs(entry).value_or(Language::English);
        // English needs no package and stays. So does an entry whose name is not recognised,
        // because it counts as English here.
        return language != Language::English &&
               !GameState::AssetManager->IsInManifest(Translations::GetLanguageBundleName(language));
    });
    // Removing entries shifts the indexes, so the other methods read the options afresh instead of
    // relying on fixed positions.
    Get<Dropdown>()->SetOptions(std::move(entries));
}

void LanguageDropdownSelector::OnEnable()
{
    SetLanguage(Translations::SelectedLanguage());
}

void LanguageDropdownSelector::SetLanguage(Language language)
{
    At<Label>("../Disclaimer").SetText(Translations::GetDisclaimer(language));
    SettingsUI::NextLanguage = language;
    const auto dropdown = Get<Dropdown>();
    for (int index = 0; const std::string& entry : dropdown->Options())
    {
        if (Translations::LanguageListedAs(entry) == language)
            dropdown->SetValue(index, false);
        ++index;
    }
}

void LanguageDropdownSelector::SetLanguage(std::string_view text)
{
    SetLanguage(Translations::LanguageListedAs(text).value_or(Language::English));
}

void LanguageDropdownSelector::SetLanguageFromDropdown(int index)
{
    // at() throws for an index outside the list; a negative one turns into a huge size_t and
    // throws too.
    SetLanguage(Get<Dropdown>()->Options().at(static_cast<std::size_t>(index)));
}

void LanguageSelector::Awake()
{
    Get<Button>()->OnClick.AddListener(this, &LanguageSelector::Check);
    At("Check").SetActive(Language == Translations::SelectedLanguage());
}

void LanguageSelector::Check()
{
    // The row includes this button itself, so one pass sets its mark and clears the others.
    // Children without a "Check" are passed over.
    for (const Ref<Node>& sibling : At("..").Children())
        if (const auto mark = sibling->Find("Check"))
            mark->SetActive(sibling == &GetNode());
    // Reads the whole record, changes one field and writes it back, so that the other settings
    // keep their values.
    Settings::Data settings = Settings::GetData();
    settings.NextLanguage = Language;
    Settings::SetData(settings);
    At<Label>("../../Disclaimer").SetText(Translations::GetDisclaimer(Language));
}

} // namespace heartwick
