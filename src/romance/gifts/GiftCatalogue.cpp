/*
 * Decides which gifts and outfits a character is offered and in which quantities a gift can be
 * bought. Gifts are picked by id range from the current growth stage, outfits by owner, kind and
 * ownership. The quantity functions walk one ascending ladder, and the way up is also capped by
 * the gift's id.
 */
#include "romance/gifts/GiftCatalogue.h"

#include "content/integration/VantrelIntegration.h"
#include "core/data/GiftModel.h"
#include "core/data/Universe.h"
#include "romance/character/Girl.h"

namespace heartwick::GiftCatalogue
{
namespace
{

constexpr int GiftsPerSet = 22;

constexpr std::string_view BundledOutfits[]{"boxers", "kigurumi", "summer", "halloween", "masquerade"};
constexpr std::string_view AlwaysListedOutfits[]{"butler", "rpg",    "kimono", "pirate",
                                                 "drag",   "animal", "hybrid", "animated"};

constexpr int Quantities[]{1, 5, 10, 25, 50, 100, 1'000, 10'000, 100'000, 1'000'000};

// The hearts of the dearest gifts would overflow in greater numbers.
int LargestQuantity(int giftId)
{
    // Ids up to 41 go to a million, 42 and 43 to 100,000, and higher ids to 10,000.
    if (giftId <= 41)
        return 1'000'000;
    return giftId <= 43 ? 100'000 : 10'000;
}

bool IsListed(const OutfitModel& outfit, const Girl& girl)
{
    if (outfit.NSFW || outfit.BoyId != girl.Data->Id)
        return false;
    if (girl.Data->GirlType == GirlType::DLC || std::ranges::count(AlwaysListedOutfits, outfit.SpriteKey) > 0)
        return true;
    // A bundled outfit is listed once it is owned or while the store data has its bundle; for
    // "summer" the key looked up is "summerbundle.".
    return std::ranges::count(BundledOutfits, outfit.SpriteKey) > 0 &&
           (girl.HasOutfit(outfit) || Contains(VantrelIntegration::StoreBundleData, outfit.SpriteKey + "bundle."));
}

} // namespace

std::vector<const GiftModel*> GiftsFor(int love)
{
    const bool inSets = Universe::Rules().GiftsInSets;
    // With sets in use, the animal stage gets ids 1 to 22 and other stages 23 to 44. Without them
    // the range runs from 1 to the table's count, and ids that find no gift are skipped.
    const int first = inSets && StageAtLove(love) != GrowthStage::Animal ? GiftsPerSet + 1 : 1;
    const int count = inSets ? GiftsPerSet : Universe::Gifts().Count();
    std::vector<const GiftModel*> gifts;
    for (int id = first; id < first + count; ++id)
        if (const GiftModel* gift = Universe::Gifts().Find(static_cast<short>(id)))
            gifts.push_back(gift);
    return gifts;
}

std::vector<const OutfitModel*> OutfitsFor(const Girl& girl)
{
    std::vector<const OutfitModel*> outfits;
    if (!Universe::Rules().GiftsInSets)
        return outfits;
    for (int id = 1; id <= Universe::Outfits.Count(); ++id)
    {
        const OutfitModel* outfit = Universe::Outfits.Find(static_cast<short>(id));
        if (!outfit)
            Log::ErrorOnce(fmt::format("Outfit id {0} was out of order in the universe.", id));
        else if (IsListed(*outfit, girl))
            outfits.push_back(outfit);
    }
    // Being stable, the sort leaves outfits that compare equal in id order.
    std::ranges::stable_sort(
        outfits, [](const OutfitModel* left, const OutfitModel* right) { return left->CompareTo(right) < 0; });
    return outfits;
}

int QuantityAbove(int quantity, int giftId)
{
    const auto next = std::ranges::upper_bound(Quantities, quantity);
    // From 100,000 of gift 42 the next rung is 1,000,000, above its cap of 100,000, so the
    // quantity stays as it is.
    return next != std::end(Quantities) && *next <= LargestQuantity(giftId) ? *next : quantity;
}

int QuantityBelow(int quantity)
{
    const auto rung = std::ranges::lower_bound(Quantities, quantity);
    // From 25 this gives 10; from 1 there is no lower rung and 1 comes back.
    return rung == std::begin(Quantities) ? quantity : *std::prev(rung);
}

} // namespace heartwick::GiftCatalogue
