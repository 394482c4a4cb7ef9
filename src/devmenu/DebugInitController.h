#pragma once

#include "core/Prelude.h"

namespace heartwick
{
// Puts the developer menu into the scene, on a test device only: an ordinary player's scene holds none of it.
class DebugInitController final : public Component
{
public:
    // Nothing without a main scene, or when the menu is there already.
    static void InitDebug();

    void Describe(Fields& fields) override { fields("debugPrefab", debugPrefab); }

private:
    Prefab debugPrefab;
};
} // namespace heartwick
