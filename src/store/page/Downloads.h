#pragma once

#include "core/Prelude.h"
#include "core/data/GirlName.h"

// What there is to download for the things that the store sells, in bytes.
namespace heartwick
{

std::int64_t CharacterDownloadSize(GirlName girl);
std::int64_t FullVoicesDownloadSize();
// Leaves out the outfits that the player has already.
std::int64_t OutfitBundleDownloadSize(const std::string& spriteKey);

// Starts fetching the art of an outfit bundle, so that it is there when the player tries one on.
void PrefetchOutfitBundle(const std::string& spriteKey);

} // namespace heartwick
