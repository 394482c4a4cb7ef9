#pragma once

#include <vector>

namespace heartwick
{

class GiftModel;
class Girl;
struct OutfitModel;

// What the gift popup offers for a character.
namespace GiftCatalogue
{

// The table holds two sets: one for animals, and a dearer one from the hybrid stage on.
std::vector<const GiftModel*> GiftsFor(int love);
// Sorted by name.
std::vector<const OutfitModel*> OutfitsFor(const Girl& girl);

// The next and the previous quantity in which a gift can be bought. Both stop at the end of the ladder.
int QuantityAbove(int quantity, int giftId);
int QuantityBelow(int quantity);

} // namespace GiftCatalogue
} // namespace heartwick
