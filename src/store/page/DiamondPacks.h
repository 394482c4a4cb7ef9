#pragma once

#include "store/Store2.h"

namespace heartwick
{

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
