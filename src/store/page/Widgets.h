#pragma once

#include "core/Prelude.h"

// What the store's sections all do to their buttons and labels.
namespace heartwick
{

struct VantrelItem;

// Replaces what `owner` had bound to the button. Other listeners, such as the telemetry tag's, stay.
void BindTap(Button& button, const Object& owner, std::function<void()> onTap);

// Tells the button's StoreItem what it sells.
void TagItem(const Button& button, std::string_view itemId);

// Shows a "% Off" ribbon while the item is reduced in a running sale. There need not be a ribbon.
void SetDiscountValue(const Ref<Node>& ribbon, const VantrelItem& item);

// A ribbon is a label, or a plate with a label on it.
void SetRibbonText(Node& ribbon, std::string_view text);

} // namespace heartwick
