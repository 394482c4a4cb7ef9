#pragma once

namespace heartwick
{
// The hook for a desktop store's client, which this build never talks to.
struct SteamManager
{
    static constexpr bool Initialized = false;
};
} // namespace heartwick
