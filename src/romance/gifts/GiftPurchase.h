#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Date;
class Gift;

// The popup in which a gift, an outfit or a date is paid for, with cash or with diamonds.
class GiftPurchase : public Component
{
public:
    void Init(Gift& gift);
    void Init(Date& date);
    void IncreaseQuantity();
    void DecreaseQuantity();
    // Pays with cash.
    void OnClickAccept();
    void OnClickDiamond();
    void OnClickClose();

    void Describe(Fields& fields) override;
    void Update() override;

    Ref<Label> MoneyText, Title, HeartPayout, TimeCost, DiamondText, QuantityText;
    Ref<Image> Icon;
    Ref<Button> PayMoney, PayDiamonds;

private:
    void ShowOutfit();
    void UpdateText();
    void Open();
    bool CanDeliver() const;
    void PayCashForGift();
    void PayCashForDate();
    void OnConfirmDiamond();

    Ref<Gift> selectedGift;
    Ref<Date> selectedDate;
    double moneyCost = 0;
    int diamondCost = 0;
    int quantity = 1;
};

} // namespace heartwick
