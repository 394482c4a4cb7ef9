#pragma once

#include "core/data/GirlName.h"
#include "core/data/GirlType.h"

#include <string>
#include <string_view>

namespace heartwick
{

// Whether a speaker of this type uses his full voice package rather than his short set of sounds.
bool SpeaksInFull(GirlType type, bool fullVoicesWanted);
// The stem of a speaker's packages, his name in lower case; the guide (GirlName::Unknown) speaks from "zivi"'s.
std::string VoiceStem(GirlName speaker);
// The name of the package of his full voices, or of his short set of sounds.
std::string VoicePackage(std::string_view stem, bool full);

} // namespace heartwick
