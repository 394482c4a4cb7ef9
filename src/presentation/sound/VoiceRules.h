#pragma once

#include "core/data/GirlName.h"
#include "core/data/GirlType.h"

namespace heartwick
{

// Whether a speaker of this type uses his full voice package rather than his short set of sounds.
bool SpeaksInFull(GirlType type, bool fullVoicesWanted);
// Evens out speakers who are louder or softer than the rest, as their blocks in the main universe say.
float VoiceVolumeFactor(GirlName speaker, bool fullVoices);

} // namespace heartwick
