/*
 * Decides whether a product gives anything, by taking its rule from the id and then checking the
 * rules that can come up empty.
 */
#include "store/purchases/SoldGrant.h"

#include "content/backend/VantrelItem.h"
#include "core/data/Universe.h"
#include "romance/models/BoyModel.h"

namespace heartwick
{
const BoyModel* SoldCharacter(std::string_view id)
{
    // The dot makes the whole last part count: a character "Ann" matches "shop.ann" but not
    // "shop.joann". Only the name is lowered, so the id must already be lower-case. The result
    // points into the current universe's list.
    for (const BoyModel& boy : Universe::Boys())
        if (IsAnyOf(boy.GirlType, GirlType::DLC | GirlType::MobileEdgeCase | GirlType::PES) &&
            id.ends_with("." + ToLower(boy.Name)))
            return &boy;
    return nullptr;
}

std::optional<ItemRule> SoldGrant(const VantrelItem& item, const ItemContext& context)
{
    const ItemRule rule = RuleFor(item.Id, context);
    bool grants = false;
    switch (rule)
    {
    case ItemRule::Diamonds:
        // A pack of 0 diamonds still counts if it brings additional items.
        grants = item.Diamonds() > 0 || item.GrantsAdditionalItems();
        break;
    case ItemRule::OutfitBundle:
        grants = NamesOutfitBundle(LastIdPart(item.Id), context.OutfitTypes);
        break;
    case ItemRule::Character:
        grants = SoldCharacter(item.Id) != nullptr;
        break;
    case ItemRule::StarterPack:
    case ItemRule::EventStoreBundle:
    case ItemRule::Voices:
    case ItemRule::EventStarterPack:
    case ItemRule::EventFinishPack:
    case ItemRule::DatePack:
    case ItemRule::Kitsune:
    case ItemRule::Virevidozure:
        grants = true;
        break;
    // These give nothing when sold. A rule missing from the switch would end the same way, as
    // grants starts out false.
    case ItemRule::Ignored:
    case ItemRule::DiamondRefund:
    case ItemRule::TokenRefund:
    case ItemRule::AdultContent:
    case ItemRule::Preregistration:
    case ItemRule::PhoneContact:
    case ItemRule::Outfit:
        break;
    }
    return grants ? std::optional(rule) : std::nullopt;
}
} // namespace heartwick
