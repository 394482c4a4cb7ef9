/*
 * Fills a label with a store item's price, and fills it again when the language changes while the
 * component is enabled. A new item id refreshes the text at once, through the same handler that
 * the language listener calls.
 */
#include "store/offers/LocalizedPrice.h"

#include "core/format/Text.h"
#include "presentation/language/Translations.h"
#include "store/Store2.h"

namespace heartwick
{

void LocalizedPrice::Describe(Fields& fields)
{
    fields("ItemId", itemId);
    fields("Format", format);
    fields("FormatKey", formatKey);
}

void LocalizedPrice::SetItemId(std::string value)
{
    itemId = std::move(value);
    OnLocaleChanged(Translations::CurrentLanguage.Value());
}

void LocalizedPrice::OnEnable()
{
    Translations::CurrentLanguage.AddListener(this, &LocalizedPrice::OnLocaleChanged);
}

void LocalizedPrice::OnDisable()
{
    Translations::CurrentLanguage.RemoveListeners(this);
}

void LocalizedPrice::OnLocaleChanged(int)
{
    const VantrelItem* item = itemId.empty() ? nullptr : Store2::BundleEndingWith(itemId);
    // Without an id, or with one that matches no item, the label keeps the text it had.
    if (!item)
        return;
    const std::string price = Store2::PriceToString(*item);
    At<Label>(".").SetText(format.empty() ? price : Format(Translations::GetTranslation(formatKey, format), price));
}

} // namespace heartwick
