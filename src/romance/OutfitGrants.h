#pragma once

#include "core/data/GirlName.h"

namespace heartwick
{

// Gives the character every outfit of his that the tables hold, as a purchase of him with his outfits does.
void UnlockAllOutfits(GirlName girlName);

// Answers the back-end's grants of outfits, of a phone contact and what an item's meaning depends on. Once is enough,
// and again changes nothing.
void AnswerOutfitGrants();

} // namespace heartwick
