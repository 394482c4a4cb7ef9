/*
 * Small helpers with which the store's sections bind, tag and label their buttons and ribbons.
 */
#include "store/page/Widgets.h"

#include "core/format/Text.h"
#include "presentation/language/Translations.h"
#include "store/Store2.h"
#include "store/page/Deals.h"
#include "store/page/StoreItem.h"

namespace heartwick
{

void BindTap(Button& button, const Object& owner, std::function<void()> onTap)
{
    // The tab buttons are bound again each time a category opens; without the removal, one tap
    // would run all the actions bound so far.
    button.OnClick.RemoveListeners(&owner);
    button.OnClick.AddListener(&owner, std::move(onTap));
}

void TagItem(const Button& button, std::string_view itemId)
{
    if (const Ref<StoreItem> tag = button.Get<StoreItem>())
        tag->ItemId = itemId;
    else
        Log::Error("[Store2] {} is missing the StoreItem component", button.GetNode().Name());
}

void SetDiscountValue(const Ref<Node>& ribbon, const VantrelItem& item)
{
    if (!ribbon)
        return;
    const auto percent = PercentOff(item);
    // Outside a sale the ribbon is hidden but still gets its text; without a percentage it is
    // hidden and keeps the old one.
    ribbon->SetActive(percent && Store2::IsSaleActive());
    if (percent)
        SetRibbonText(*ribbon, Format(Translations::GetTranslation("uielement_481", "{0}% Off"), *percent));
}

void SetRibbonText(Node& ribbon, std::string_view text)
{
    ribbon.GetInChildren<Label>(true)->SetText(text);
}

} // namespace heartwick
