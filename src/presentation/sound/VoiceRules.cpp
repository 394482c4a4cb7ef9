/*
 * Turns a speaker's name and voice rule into a package name, such as "zivi/audio" or
 * "zivi/full_va".
 */
#include "presentation/sound/VoiceRules.h"

#include "core/format/DisplayNames.h"
#include "core/format/Text.h"

namespace heartwick
{

bool SpeaksInFull(GirlType type, bool fullVoicesWanted)
{
    using enum GirlType;
    // These types speak in full whatever the setting says; of the rest, DLC never does and the
    // others follow it.
    if (type == Kitsune || type == PES || type == Virevidozure || IsAnyOf(type, LTE | MobileEdgeCase))
        return true;
    return type != DLC && fullVoicesWanted;
}

std::string VoiceStem(GirlName speaker)
{
    return speaker == GirlName::Unknown ? "zivi" : ToLower(Utilities::ToFriendlyString(speaker));
}

std::string VoicePackage(std::string_view stem, bool full)
{
    return fmt::format("{0}/{1}", stem, full ? "full_va" : "audio");
}

} // namespace heartwick
