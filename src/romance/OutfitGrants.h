#pragma once

#include "core/data/GirlName.h"
#include "core/data/GirlType.h"

#include <string_view>

namespace heartwick
{

// Gives the character every outfit of his that the tables hold, as a purchase of him with his outfits does.
void UnlockAllOutfits(GirlName girlName);

// Whom an outfit bundle dresses: the core cast, however many the tables hold.
bool BundleDresses(GirlType type);

// Gives each character whom a bundle dresses his outfit of the bundle's kind, whether the bundle was bought in the
// store or found in the inventory.
void DressForBundle(std::string_view kind);

// Answers the back-end's grants of outfits, of a phone contact and what an item's meaning depends on. Once is enough,
// and again changes nothing.
void AnswerOutfitGrants();

} // namespace heartwick
