#include "presentation/sound/VoiceRules.h"

#include <array>

namespace heartwick
{
namespace
{

struct VoiceLevel
{
    GirlName speaker;
    float full;
    float brief;
};

constexpr VoiceLevel OrdinaryLevel{GirlName::Unknown, 0.5f, 0.4f};
constexpr auto VoiceLevels = std::to_array<VoiceLevel>({
    {GirlName::Viriro, 0.6f, 0.6f},
    {GirlName::Zivavod, 0.6f, 0.6f},
    {GirlName::Zuv, 0.85f, 0.85f},
    {GirlName::Ruvo, 1, 1},
    {GirlName::Rur, 0.7f, 0.7f},
    {GirlName::Vudevo, 1, 0.5f},
    {GirlName::Vezuz, 1, 0.8f},
    {GirlName::Rizev, 0.8f, 0.8f},
});

} // namespace

bool SpeaksInFull(GirlType type, bool fullVoicesWanted)
{
    using enum GirlType;
    if (type == Kitsune || type == PES || type == Virevidozure || IsAnyOf(type, LTE | MobileEdgeCase))
        return true;
    return type != DLC && fullVoicesWanted;
}

float VoiceVolumeFactor(GirlName speaker, bool fullVoices)
{
    VoiceLevel level = OrdinaryLevel;
    for (const VoiceLevel& candidate : VoiceLevels)
        if (candidate.speaker == speaker)
            level = candidate;
    return fullVoices ? level.full : level.brief;
}

} // namespace heartwick
