#pragma once

#include <string>
#include <string_view>

namespace heartwick
{

// What a product bought for real money gives.
enum class GrantKind
{
    DiamondPack,
    StarterPack,
    EventStoreBundle,
    FullVoices,
    EventStarterPack,
    EventFinishPack,
    DeluxeDate,
    Kitsune,
    Virevidozure,
    HybridOutfits,
    // A character, when the id names one; else nothing.
    Other,
};

// What the choice of a grant needs to know about the parallel event. The pack ids are empty without one.
struct EventPacks
{
    bool InsideEvent = false;
    std::string StarterpackItemId;
    std::string FinishpackItemId;
};

GrantKind GrantKindOf(std::string_view id, const EventPacks& event);

} // namespace heartwick
