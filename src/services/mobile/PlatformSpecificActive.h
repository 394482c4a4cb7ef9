#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// Hides its node unless it is meant for this platform. Desktop builds go by the phone's.
class PlatformSpecificActive : public Component
{
public:
    enum Platforms
    {
        None = 0,
        Android = 1,
        EpicGames = 2,
        Ios = 4,
        Kongregate = 8,
        Nutaku = 16,
        Steam = 32,
        All = std::numeric_limits<int>::max(),
    };

    int ActiveOn = All;

    void Describe(Fields& fields) override { fields("ActiveOn", ActiveOn); }
    void OnEnable() override { GetNode().SetActive((ActiveOn & Android) != 0); }
};
} // namespace heartwick
