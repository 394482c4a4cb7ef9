#include "presentation/sound/VoiceRules.h"

#include "romance/models/BoyModel.h"

namespace heartwick
{

bool SpeaksInFull(GirlType type, bool fullVoicesWanted)
{
    using enum GirlType;
    if (type == Kitsune || type == PES || type == Virevidozure || IsAnyOf(type, LTE | MobileEdgeCase))
        return true;
    return type != DLC && fullVoicesWanted;
}

float VoiceVolumeFactor(GirlName speaker, bool fullVoices)
{
    const BoyModel* boy = MainUniverseModel(speaker);
    const VoiceLevel level = boy ? boy->Voice : VoiceLevel{};
    return fullVoices ? level.Full : level.Brief;
}

} // namespace heartwick
