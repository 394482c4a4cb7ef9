#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// What the player has switched off in the privacy dialog.
// TODO(privacy): there is no dialog yet, so nothing is stored and nothing is ever switched off.
class PrivacySettings
{
public:
    static inline bool AdsDisabled = false;
    static inline bool AnalyticsDisabled = false;
    static inline Event<bool> OnAnalyticsDisabledChanged;

    static void LoadState() {}
};
} // namespace heartwick
