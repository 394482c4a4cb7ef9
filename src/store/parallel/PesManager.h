#pragma once

#include "core/Prelude.h"

#include <map>
#include <memory>

namespace heartwick
{

// One parallel event: what its packages say about it, and how it looks.
// TODO(parallel-events): nothing loads an event yet, so none is ever active.
class PesManager
{
public:
    // The event that the game is in, or null.
    static inline std::shared_ptr<PesManager> ActivePES;
    // What that event calls its currency, translated; empty outside an event.
    static std::string ActiveCurrencyName(bool plural);

    // Also the prefix of the event's save keys.
    std::string Id;
    std::string DataAssetBundleName;
    std::string MusicTrack;
    std::string CurrencyNameSingular;
    std::string CurrencyNamePlural;
    std::string StarterpackItemId;
    std::string FinishpackItemId;
    int AchievementId = -1;
    bool IsPesLoaded = false;

    // From a lower-case language code to the package with the event's texts.
    std::map<std::string, std::string> GetLocalizationBundles() const { return {}; }
};

} // namespace heartwick
