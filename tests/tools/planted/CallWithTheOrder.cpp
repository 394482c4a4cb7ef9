// Planted among the characters, this asks the texts, which stand below them: the layer's link-order program links.
#include "core/data/Translations.h"

namespace heartwick
{

bool PlantedIsInEnglish()
{
    return Translations::SelectedLanguage() == Language::English;
}

} // namespace heartwick
