/*
 * Fills the diamond tab's buttons from two catalogue lists, the regular packs and those on offer
 * now, matched by index. A refresh first switches the sale banner off, and a pack that differs
 * from its regular self switches it back on. Within a pack the order counts: the sale layout comes
 * before the bonus icon, because the count's place depends on whether the promo block has just
 * been shown. A tap locks the store and the pack buttons before the purchase starts.
 */
#include "store/page/DiamondPacks.h"

#include "core/data/GirlName.h"
#include "core/data/OutfitModel.h"
#include "core/format/Text.h"
#include "presentation/language/Translations.h"
#include "store/page/Deals.h"
#include "store/page/StorePath.h"
#include "store/page/Widgets.h"

namespace heartwick
{
namespace
{

// The order of Store2::OutfitIcons.
constexpr std::string_view OutfitIconTypes[] = {"butler", "kigurumi", "boxers",  "halloween", "masquerade",
                                                "summer", "rpg",      "kimono",  "pirate",    "animated",
                                                "drag",   "goth",     "glamrock"};

constexpr int LargestThreeDigitCount = 999;
constexpr float FourDigitFontSize = 40;

// Goes by the node's name, so renaming a button in the scene changes its layout. In
// PackButtonPaths the third and sixth match.
bool IsLarge(const Button& button)
{
    return Contains(ToLower(button.GetNode().Name()), "large");
}

std::string DealText(const Deal& deal)
{
    using Translations::GetTranslation;
    return Format(deal.Type == Deal::Kind::Bonus ? GetTranslation("uielement_2", "{0}% Bonus")
                                                 : GetTranslation("uielement_481", "{0}% Off"),
                  deal.Percent);
}

// The first match in the order of OutfitModel::Types wins, wherever it stands in the id. Callers
// lower the id beforehand.
std::optional<std::string> OutfitTypeIn(std::string_view id)
{
    for (const std::string& outfitType : OutfitModel::Types)
        if (Contains(id, outfitType))
            return outfitType;
    return std::nullopt;
}

// Expects a key in lower case, since the names are lowered before they are compared.
bool NamesCharacter(std::string_view key)
{
    for (int position = 0; position < RosterSize(); ++position)
    {
        const std::string name = ToLower(EnumName(static_cast<GirlName>(position)));
        if (key == name || key == name + "boy")
            return true;
    }
    return false;
}

// The bonus icon takes the place where a sale's count stands otherwise.
void PlacePromoCount(const Button& button, bool besideBonus)
{
    Node& count = button.At("Promo/Promo Price");
    if (IsLarge(button))
    {
        count.SetAnchoredPosition({0, besideBonus ? 70 : 22});
        return;
    }
    // Small buttons move the count by its anchors, large ones by its offset alone. Both cases are
    // set in full, so a later refresh without a bonus undoes the earlier placement.
    if (besideBonus)
        count.SetAnchors({0.081f, 0.137f}, {0.482f, 0.651f});
    else
        count.SetAnchors({0.544f, 0.558f}, {0.944f, 0.9916f});
    count.SetAnchoredPosition({0, besideBonus ? 0 : 6});
}

} // namespace

DiamondPacks::DiamondPacks(Store2& owner) : store(owner)
{
    // Keeps the order of the paths, because Refresh uses a button's index as the pack's index in
    // the catalogue.
    for (const std::string_view path : PackButtonPaths)
        buttons.emplace_back(store.At(StorePath::DiamondsTab).At<Button>(path));
}

void DiamondPacks::Refresh()
{
    UpdateDiamondsSaleBanner(false);
    const std::vector<VantrelItem>& regular = *Store2::DefaultDiamondItems;
    const std::vector<VantrelItem>& offered = *Store2::DiamondItems();
    for (std::size_t i = 0; i < buttons.size(); ++i)
    {
        // Buttons past the end of the regular list are hidden. If only the offered list is
        // shorter, the regular pack stands in for the offer and so counts as not on sale.
        buttons[i]->GetNode().SetActive(i < regular.size());
        if (i < regular.size())
            ShowPack(*buttons[i], i < offered.size() ? offered[i] : regular[i], regular[i]);
    }
}

void DiamondPacks::ShowPack(Button& button, const VantrelItem& item, const VantrelItem& regular)
{
    TagItem(button, item.Id);
    Label& title = button.At<Label>("Title");
    title.SetText(std::to_string(item.Diamonds()));
    if (item.Diamonds() > LargestThreeDigitCount && !IsLarge(button))
        title.SetFontSize(FourDigitFontSize);
    button.At<Label>("Button/Price").SetText(Store2::PriceToString(item));

    const bool isRegular = item.Diamonds() == regular.Diamonds() && item.Price == regular.Price;
    Node& ribbon = button.At("Discount");
    // The first pack is the one that bonuses are measured against, so its ribbon shows only when
    // its own amount or price has changed.
    ribbon.SetActive(!isRegular || buttons.front() != &button);
    SetRibbonText(ribbon, DealText(DiamondPackDeal(item, regular, Store2::DefaultDiamondItems->front())));
    if (!isRegular)
        UpdateDiamondsSaleBanner(true);

    ShowSale(button, item, regular);
    HandleDiamondsMetadata(item, button);
    // The handler keeps its own copy of the item, so a tap doesn't depend on the catalogue's list
    // staying as it was.
    BindTap(button, store, [this, item] {
        store.LockButtons();
        SetTappable(false);
        store.PurchaseWithRealMoney(item);
    });
}

void DiamondPacks::ShowSale(const Button& button, const VantrelItem& item, const VantrelItem& regular)
{
    if (const Ref<Node> oldPrice = button.Find("Price Discount"))
    {
        oldPrice->SetActive(item.Price != regular.Price);
        oldPrice->At<Label>("Sale Price").SetText(CentsToString(regular.Price));
    }
    // Title and promo block exclude each other: a regular 100 now sold as 150 hides the title and
    // shows both counts. A mere price cut keeps the title.
    const bool moreDiamonds = item.Diamonds() != regular.Diamonds();
    button.At("Title").SetActive(!moreDiamonds);
    button.At("Promo").SetActive(moreDiamonds);
    button.At<Label>("Promo/Original Price").SetText(std::to_string(regular.Diamonds()));
    button.At<Label>("Promo/Promo Price").SetText(std::to_string(item.Diamonds()));
}

void DiamondPacks::HandleDiamondsMetadata(const VantrelItem& item, const Button& button)
{
    // Metadata is read only once the item is known to grant extras. A null icon, whether from no
    // extras or from a missing sprite, hides the bonus.
    const SpritePtr icon = item.GrantsAdditionalItems() ? BonusIcon(item.Metadata->AdditionalItems) : nullptr;
    button.At<Image>("Bonus").SetSprite(icon);
    button.At("Bonus").SetActive(icon != nullptr);
    PlacePromoCount(button, icon && button.At("Promo").ActiveSelf());
}

// Only the first two extras count: an outfit in the first, then a character, then an outfit in the
// second, and otherwise the pin-up.
SpritePtr DiamondPacks::BonusIcon(const std::vector<std::string>& extraItems) const
{
    if (extraItems.empty())
        return nullptr;
    const std::string first = ToLower(extraItems.front());
    if (const auto outfit = OutfitTypeIn(first))
        return IconOf(*outfit);
    if (NamesCharacter(LastIdPart(first)))
        return IconOf("girl");
    // A pin-up gives way to an outfit that comes right after it.
    const auto outfit = extraItems.size() > 1 ? OutfitTypeIn(ToLower(extraItems[1])) : std::nullopt;
    return IconOf(outfit.value_or("pinup"));
}

// The position in OutfitIconTypes is the index into the store's icons, so "summer" takes icon 5.
// Other words fall through to MiscIcons, and a list that is too short gives null.
SpritePtr DiamondPacks::IconOf(std::string_view rewardType) const
{
    const auto at = [](const std::vector<SpritePtr>& icons, std::ptrdiff_t index) {
        return index < std::ssize(icons) ? icons[index] : nullptr;
    };
    const auto outfit = std::ranges::find(OutfitIconTypes, rewardType);
    if (outfit != std::end(OutfitIconTypes))
        return at(store.OutfitIcons, outfit - std::begin(OutfitIconTypes));
    return at(store.MiscIcons, rewardType == "girl" ? 1 : 0);
}

void DiamondPacks::SetTappable(bool tappable)
{
    for (const Ref<Button>& button : buttons)
        button->SetInteractable(tappable);
}

void DiamondPacks::UpdateDiamondsSaleBanner(bool active)
{
    Node& banner = store.At(StorePath::DiamondsSaleBanner);
    banner.SetActive(active);
    banner.At("Countdown").SetActive(active && Store2::IsSaleActive());
}

} // namespace heartwick
