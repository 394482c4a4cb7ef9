#pragma once

namespace heartwick
{

// Answers the back-end's grants of outfits, of a phone contact and what an item's meaning depends on. Once is enough,
// and again changes nothing.
void AnswerOutfitGrants();

} // namespace heartwick
