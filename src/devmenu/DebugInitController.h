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
    // Subscribes the menu to what the game fires for it; once is enough, and again changes nothing.
    static void ListenToGame();

    void Describe(Fields& fields) override { fields("debugPrefab", debugPrefab); }

private:
    Prefab debugPrefab;
};
} // namespace heartwick
