#pragma once

#include "content/integration/ItemRule.h"

#include <optional>

namespace heartwick
{
class VantrelItem;
struct BoyModel;

// What a product sold for money grants, by its id, or nothing. The purchase grants by this rule, and the store sells
// no product for which it gives nothing: a pack of no diamonds, a bundle that dresses nobody, a character whom no
// model names, or a kind of item that only the back-end hands out.
std::optional<ItemRule> SoldGrant(const VantrelItem& item, const ItemContext& context);

// The character that a product names, if it is one that is sold singly.
const BoyModel* SoldCharacter(std::string_view id);
} // namespace heartwick
