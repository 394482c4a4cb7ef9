/*
 * Looks up date-scene texts through Translations and makes the localized texts below a node
 * initialise themselves again.
 */
#include "presentation/language/TranslationsDlc.h"

#include "presentation/language/LocalizedText.h"
#include "presentation/language/Translations.h"

namespace heartwick::TranslationsDlc
{

std::string GetTranslation(std::string_view id)
{
    // "(Hi)" looks up "Hi": the length less 2 leaves out both brackets.
    if (id.starts_with('(') && id.ends_with(')'))
        return "(" + Translations::GetRevuvDLCTranslation(id.substr(1, id.size() - 2)) + ")";
    return Translations::GetRevuvDLCTranslation(id);
}

void UpdateUI(Node& rootObject)
{
    for (const auto& text : rootObject.GetAllInChildren<LocalizedText>(true))
        text->Init();
}

} // namespace heartwick::TranslationsDlc
