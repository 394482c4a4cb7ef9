/*
 * Shows the price of a gift, an outfit or a date and has it delivered once it is paid for. Each
 * Init overload selects one item, clears the other reference and stores the costs that Update
 * compares with the player's resources. Cash is handled here or by the date, while a diamond
 * payment goes through a confirmation popup that calls back. Closing merely hides the node, so the
 * selection and quantity remain readable after OnClickClose.
 */
#include "romance/gifts/GiftPurchase.h"

#include "core/data/Balance.h"
#include "core/data/GiftModel.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/hub/Diamonds.h"
#include "core/hub/GameState.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/screens/PurchasePopups.h"
#include "romance/character/Girl.h"
#include "romance/dates/Date.h"
#include "romance/gifts/Gift.h"
#include "romance/gifts/GiftCatalogue.h"
#include "romance/screen/Girls.h"

namespace heartwick
{
namespace
{

constexpr int AdvertisedOutfitHearts = 5;

constexpr float CashSize = 16;
constexpr float LongCashSize = 14;
constexpr std::size_t LongCashText = 27;

std::string RecipientName()
{
    return Translations::TranslateBoyName(Girls::CurrentGirl->GetGirlName());
}

void ShowCash(Label& label, const std::string& amount)
{
    label.SetText(Format("<sprite=2> {0}", amount));
    // The length includes the 11 characters of the sprite tag and space, so an amount of 15
    // characters keeps the larger size and one of 16 gets the smaller.
    label.SetFontSize(label.Text().size() < LongCashText ? CashSize : LongCashSize);
}

std::string HeartsText(std::int64_t hearts)
{
    return "<sprite=3> " + Format(Translations::GetTranslation("uielement_74", "Gives: {0}"),
                                  FormatGrouped(hearts, Translations::CultureContext));
}

// Terms depend on the character's love at the moment of the call, and the result is null when the
// date has none for that stage.
const DateModel::DateTransformation* TermsOf(const Date& date)
{
    return date.Data->StageAt(Girls::CurrentGirl->Love());
}

} // namespace

void GiftPurchase::Describe(Fields& fields)
{
    fields("MoneyText", MoneyText);
    fields("Title", Title);
    fields("HeartPayout", HeartPayout);
    fields("TimeCost", TimeCost);
    fields("DiamondText", DiamondText);
    fields("QuantityText", QuantityText);
    fields("Icon", Icon);
    fields("PayMoney", PayMoney);
    fields("PayDiamonds", PayDiamonds);
}

void GiftPurchase::Init(Gift& gift)
{
    selectedGift = gift;
    selectedDate = nullptr;
    // The popup is reused, so a quantity chosen for an earlier gift must not carry over. An outfit
    // also relies on it being 1.
    quantity = 1;
    Icon->SetSprite(gift.GiftImage);
    if (gift.GiftType)
        UpdateText();
    else
        ShowOutfit();
    // The quantity handlers read GiftType without a test, so their buttons have to be disabled
    // while an outfit is shown.
    for (const std::string_view button : {"Dialog/Add Quantity Button", "Dialog/Remove Quantity Button"})
        At<Button>(button).SetInteractable(gift.GiftType != nullptr);
    Open();
}

void GiftPurchase::ShowOutfit()
{
    const OutfitModel& outfit = *selectedGift->OutfitType;
    // Zero here means "not sold for cash": Update then keeps the cash button disabled.
    moneyCost = 0;
    diamondCost = outfit.DiamondCost;
    Title->SetText(
        Format(Translations::GetTranslation("uielement_609", "Are you sure you want to buy:\n1 {0} for {1}?"),
               outfit.Name, RecipientName()));
    QuantityText->SetText("x 1");
    ShowCash(*MoneyText, "N/A");
    DiamondText->SetText(Format("<sprite=4> {0}", diamondCost));
    HeartPayout->SetText(HeartsText(AdvertisedOutfitHearts));
}

void GiftPurchase::UpdateText()
{
    const GiftModel& gift = *selectedGift->GiftType;
    // Both costs are worked out anew from the quantity, so a gift priced 200 costs 2,000 at a
    // quantity of 10. The diamond cost comes from Balance and need not grow in proportion.
    moneyCost = gift.Price * quantity;
    diamondCost = Balance::GetGiftDiamondCost(gift, quantity);

    const std::string name = Translations::TranslateGift(gift, Girls::CurrentGirl->GetGirlName(), quantity == 1);
    Title->SetText(
        Format(Translations::GetTranslation("uielement_610", "Are you sure you want to buy:\n{2} {0} for {1}?"), name,
               RecipientName(), FormatGrouped(quantity, Translations::CultureContext)));
    QuantityText->SetText(Format("x {0}", NumberFormatter::ToPrefixedNumber(quantity, true)));
    ShowCash(*MoneyText, moneyCost == 0 ? "N/A" : NumberFormatter::ToPrefixedNumber(moneyCost));
    DiamondText->SetText(Format("<sprite=4> {0}", FormatGrouped(diamondCost, Translations::CultureContext)));
    // The product is capped rather than allowed to overflow, since both hearts and quantity can be
    // large.
    HeartPayout->SetText(HeartsText(SaturatingMultiply(gift.Hearts, quantity)));
}

void GiftPurchase::Init(Date& date)
{
    const auto* terms = TermsOf(date);
    // Without terms for the current stage the popup stays as it was and is not opened.
    if (!terms)
        return;
    selectedGift = nullptr;
    selectedDate = date;
    moneyCost = terms->Price;
    diamondCost = terms->DiamondCost;

    Title->SetText(
        Format(Translations::GetTranslation("uielement_333", "Are you sure you want to go on:\n{0} with {1}?"),
               Translations::TranslateDate(date.Data->Id), RecipientName()));
    Icon->SetSprite(date.DateIcon);
    ShowCash(*MoneyText, FormatGrouped(moneyCost, Translations::CultureContext));
    DiamondText->SetText(Format("<sprite=4> {0}", diamondCost));
    HeartPayout->SetText(HeartsText(terms->Hearts));
    TimeCost->SetText(Format("<sprite=0> {0}", terms->TimeBlocks));
    Open();
}

void GiftPurchase::Open()
{
    if (TimeCost)
        TimeCost->GetNode().SetActive(static_cast<bool>(selectedDate));
    GetNode().SetActive(true);
    // Running the check at once gives the buttons the right state on opening, without waiting for
    // the next frame.
    Update();
}

void GiftPurchase::Update()
{
    // This runs every frame, so the buttons follow cash and diamonds as they change while the
    // popup is open.
    PayMoney->SetInteractable(moneyCost > 0 && moneyCost <= PlayerResources::Cash());
    PayDiamonds->SetInteractable(PlayerResources::Diamonds() >= diamondCost);
}

void GiftPurchase::IncreaseQuantity()
{
    // At the top of the ladder the same quantity comes back, and the texts are simply written
    // again.
    quantity = GiftCatalogue::QuantityAbove(quantity, selectedGift->GiftType->Id);
    UpdateText();
}

void GiftPurchase::DecreaseQuantity()
{
    quantity = GiftCatalogue::QuantityBelow(quantity);
    UpdateText();
}

// Nothing may be charged for what would then be refused, nor twice for one opening of the popup.
bool GiftPurchase::CanDeliver() const
{
    // A hidden popup counts as already used, which is what stops a second click from paying again.
    if (!GetNode().ActiveSelf() || !Girls::CurrentGirl)
        return false;
    // A date answers for itself, while gifts and outfits are refused as long as the character's
    // gift cooldown runs.
    return selectedDate ? selectedDate->CanStart() : selectedGift && !Girls::CurrentGirl->GiftCooldown.IsRunning();
}

void GiftPurchase::OnClickAccept()
{
    // The answer must be taken before closing, because CanDeliver is false once the node is
    // inactive.
    const bool deliverable = CanDeliver();
    OnClickClose();
    if (!deliverable)
        return;
    if (selectedGift)
        PayCashForGift();
    else
        PayCashForDate();
}

void GiftPurchase::PayCashForGift()
{
    // Outfits leave here because they have no cash price. The cash is compared once more right
    // before it is subtracted.
    if (!selectedGift->GiftType || PlayerResources::Cash() < moneyCost)
        return;
    PlayerResources::PlayerSubtractCash(moneyCost, "gift", Girls::CurrentGirl->GetAnalyticsId(), selectedGift->Title);
    selectedGift->OnGift(quantity);
}

void GiftPurchase::PayCashForDate()
{
    // The terms are fetched again, so the date is charged by the stage that holds now and not by
    // the figures stored on opening.
    if (const auto* terms = TermsOf(*selectedDate))
        selectedDate->BuyWithCash(*terms);
}

void GiftPurchase::OnClickDiamond()
{
    if (!CanDeliver())
        return;
    Utilities::PurchaseDetails details;
    if (selectedDate)
    {
        details = {.ItemType = "date_purchase", .ItemId = Format("date_{0}", selectedDate->Data->Id)};
    }
    else
    {
        // Gift ids and outfit ids both go out under the "gift_" prefix; the outfit pointer is read
        // just when there is no gift.
        const short id = selectedGift->GiftType ? selectedGift->GiftType->Id : selectedGift->OutfitType->Id;
        details = {.ItemType = "gift_purchase", .ItemId = Format("gift_{0}", id)};
    }
    // No diamonds are subtracted in this class. The popup stays open behind the confirmation, so
    // backing out leaves the selection in place.
    PurchasePopups::Confirm(diamondCost, {this, &GiftPurchase::OnConfirmDiamond}, details);
}

void GiftPurchase::OnConfirmDiamond()
{
    OnClickClose();
    if (selectedGift)
        selectedGift->OnGift(quantity);
    else
        selectedDate->OnConfirmDiamond();
    GameState::QueueSave();
    GameState::currentState->CloudSave(false);
}

void GiftPurchase::OnClickClose()
{
    GetNode().SetActive(false);
}

} // namespace heartwick
