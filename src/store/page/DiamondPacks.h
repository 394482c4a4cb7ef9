#pragma once

#include "store/Store2.h"

namespace heartwick
{

// The six pack buttons of a currency tab, in the catalogue's order; the event's currency tab lays them out alike.
inline constexpr std::string_view PackButtonPaths[] = {
    "Row 1/First Panel 1/Small Diamond Purchase 1",
    "Row 1/First Panel 1/Small Diamond Purchase 2",
    "Row 1/Large Diamond Purchase 1",
    "Row 2/First Panel 2/Small Diamond Purchase 1",
    "Row 2/First Panel 2/Small Diamond Purchase 2",
    "Row 2/Large Diamond Purchase 2",
};

// The store's six diamond packs, which are sold for real money.
class DiamondPacks
{
public:
    explicit DiamondPacks(Store2& owner);

    // Needs the catalogue.
    void Refresh();
    void SetTappable(bool tappable);
    void UpdateDiamondsSaleBanner(bool active);

private:
    void ShowPack(Button& button, const VantrelItem& item, const VantrelItem& regular);
    void ShowSale(const Button& button, const VantrelItem& item, const VantrelItem& regular);
    void HandleDiamondsMetadata(const VantrelItem& item, const Button& button);
    SpritePtr BonusIcon(const std::vector<std::string>& extraItems) const;
    SpritePtr IconOf(std::string_view rewardType) const;

    Store2& store;
    std::vector<Ref<Button>> buttons;
};

} // namespace heartwick
