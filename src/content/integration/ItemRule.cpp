/*
 * Sorts catalogue ids into kinds and decides which of them the inventory may apply. RuleFor judges
 * by the last part of the id, while IsOurItem and InventoryTakes search the whole id, where the
 * game's name may stand before the last dot. Matching is mostly by substring, so one key can fit
 * several kinds.
 */
#include "content/integration/ItemRule.h"

#include "content/backend/VantrelItem.h"
#include "content/integration/ServerItem.h"
#include "core/Prelude.h"

namespace heartwick
{
ItemRule RuleFor(std::string_view itemId, const ItemContext& context)
{
    const std::string_view key = LastIdPart(itemId);
    const auto keyHas = [&](std::string_view piece) { return Contains(key, piece); };

    // Keys overlap, so the order matters: the first rule that fits is the one.
    using enum ItemRule;
    // The empty key comes first because outside an event EventStarterPack is empty too and would
    // equal it. "pes1_storebundle" must precede the plain "bundle" test, which it also passes.
    // During a parallel event, a "starterpack" key falls through to the later rules.
    const std::pair<bool, ItemRule> rules[] = {
        {key.empty(), Ignored},
        {key == "refunda", DiamondRefund},
        {key == "refundb", TokenRefund},
        {key.starts_with("diamond"), Diamonds},
        {keyHas("nsfw") || keyHas("tansypass"), AdultContent},
        {key.starts_with("starterpack") && !context.InParallelEvent, StarterPack},
        {keyHas("pes1_storebundle"), EventStoreBundle},
        {keyHas("bundle"), OutfitBundle},
        {keyHas("preregistration"), Preregistration},
        {keyHas("fullvoices"), Voices},
        {keyHas("revuvdlc"), DatePack},
        {key.starts_with("kitsune"), Kitsune},
        {key.starts_with("virevidozure"), Virevidozure},
        {key == context.EventStarterPack, EventStarterPack},
        {key == context.EventFinishPack, EventFinishPack},
        {key.ends_with("pf"), PhoneContact},
        {std::ranges::any_of(context.OutfitTypes, keyHas), Outfit},
    };
    for (const auto& [fits, rule] : rules)
        if (fits)
            return rule;
    // An unrecognised key counts as a character, so callers must be ready for one that names none.
    return Character;
}

bool NamesOutfitBundle(std::string_view key, std::span<const std::string> outfitTypes)
{
    // "butlerbundle" passes if it parses as an item and "butler" is among the outfit types.
    return ParseServerItem(key) && std::ranges::count(outfitTypes, ReplaceAll(key, "bundle", "")) > 0;
}

bool IsOurItem(std::string_view itemId)
{
    return Contains(itemId, "heartwick") || Contains(itemId, "tansypass");
}

bool InventoryTakes(std::string_view itemId, const ItemContext& context)
{
    const auto idHas = [&](std::string_view piece) { return Contains(itemId, piece); };
    // In a parallel event, an id with none of these pieces is refused before ownership is
    // considered.
    if (context.InParallelEvent && !idHas("pes") && !idHas("tansypass") && !idHas("nsfw"))
        return false;
    return IsOurItem(itemId);
}

bool GrantsByCount(ItemRule rule)
{
    return rule == ItemRule::Diamonds || rule == ItemRule::DiamondRefund || rule == ItemRule::TokenRefund;
}
} // namespace heartwick
