#pragma once

#include "core/Prelude.h"
#include "presentation/language/Language.h"

namespace heartwick
{

// Makes its node's dropdown pick the settings' pending language, and shows that language's disclaimer in the sibling
// "Disclaimer". Nothing is loaded until the settings are confirmed.
class LanguageDropdownSelector : public Component
{
public:
    void SetLanguage(Language language);
    // A name that is not listed gives English.
    void SetLanguage(std::string_view text);
    void SetLanguageFromDropdown(int index);

    void Awake() override;
    void OnEnable() override;

private:
    void DropUnavailableEntries();
};

// One of a row of buttons, each of which picks a language and shows its child "Check" while it is the one picked.
class LanguageSelector : public Component
{
public:
    heartwick::Language Language = heartwick::Language::English;

    void Check();

    void Describe(Fields& fields) override { fields("Language", Language); }
    void Awake() override;
};

} // namespace heartwick
