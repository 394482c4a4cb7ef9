/*
 * Fills one tile with a gift or an outfit for the current character, and handles its click and its
 * delivery. The two Init overloads set one model pointer and clear the other, and later calls
 * branch on which is set. A click puts on or takes off an outfit that can already be worn;
 * otherwise it opens the purchase popup, which calls OnGift once payment is settled. The current
 * character is used without a null test in both Init overloads, so one must be selected first.
 */
#include "romance/gifts/Gift.h"

#include "core/data/Balance.h"
#include "core/data/GiftModel.h"
#include "core/economy/PlayerResources.h"
#include "core/format/NumberFormatter.h"
#include "core/hub/GameState.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "presentation/navigation/StoreRequests.h"
#include "romance/RomanceSound.h"
#include "romance/character/Girl.h"
#include "romance/gifts/GiftPurchase.h"
#include "romance/gifts/Gifting.h"
#include "romance/screen/Girls.h"
#include "romance/screen/Payouts.h"

namespace heartwick
{
namespace
{

constexpr float PriceSize = 16;
constexpr float LongPriceSize = 14;
constexpr double LongPrice = 1e9;

// This one threshold decides whether an outfit can be worn, whether its price is shown and whether
// it can be bought.
bool WearsOutfits(const Girl& girl)
{
    return girl.Love() >= LoveLevel::MaxLover;
}

void ShowPrice(Label& label, const std::string& price, TextAlign align, float size)
{
    TextStyle style = label.Style();
    style.Align = align;
    style.Size = size;
    label.SetStyle(style);
    label.SetText(price);
}

// Ownership is tested first, so an owned outfit is described as waiting for the level and not as
// something to buy.
std::string WhyUnavailable(bool owned, bool forSale)
{
    if (owned)
        return Translations::GetTranslation("uielement_611", "Unlocks at\nLover +1 Level");
    if (forSale)
        return Translations::GetTranslation("uielement_612", "Purchasable at\nLover +1 Level");
    return Translations::GetTranslation("uielement_614", "Outfit\nLocked");
}

} // namespace

void Gift::Init(const GiftModel& gift)
{
    const GirlName name = Girls::CurrentGirl->GetGirlName();
    Title = Translations::TranslateGift(gift, name, true);
    GiftImage = gift.GetSprite(name);
    GiftType = &gift;
    // Tiles are filled again on each page turn, so the pointer left from an earlier outfit must be
    // cleared or the tile would count as both.
    OutfitType = nullptr;
    ShowTitleAndPicture();

    ShowPrice(At<Label>("Gift Price"), NumberFormatter::ToPrefixedNumber(gift.Price, true), TextAlign::Left,
              gift.Price >= LongPrice ? LongPriceSize : PriceSize);
    At("Gift Price").SetActive(true);
    At("Cash").SetActive(true);
    for (const std::string_view part : {"Diamond", "Wear", "Not Available"})
        At(part).SetActive(false);
}

void Gift::Init(const OutfitModel& outfit, SpritePtr sprite)
{
    Title = Translations::TranslateOutfit(outfit.Name);
    GiftImage = std::move(sprite);
    GiftType = nullptr;
    OutfitType = &outfit;
    ShowTitleAndPicture();

    const bool owned = Girls::CurrentGirl->HasOutfit(outfit);
    // A diamond cost of 0 marks an outfit that is not sold. One that costs 50, is not owned and
    // belongs to a character below MaxLover is for sale but shows no price; its tile reads
    // "Purchasable at Lover +1 Level" instead.
    const bool forSale = !owned && outfit.DiamondCost != 0;
    const bool showsPrice = forSale && WearsOutfits(*Girls::CurrentGirl);
    ShowPrice(At<Label>("Gift Price"), std::to_string(outfit.DiamondCost), TextAlign::Center, PriceSize);
    At("Gift Price").SetActive(showsPrice);
    At("Diamond").SetActive(showsPrice);
    At("Cash").SetActive(false);
    At("Wear").SetActive(IsWearable());
    At<Label>("Not Available").SetText(WhyUnavailable(owned, forSale));
    // The explanation appears just when there is neither a price nor a wear mark, so the three
    // never overlap.
    At("Not Available").SetActive(!showsPrice && !IsWearable());
    SetCheck();
}

void Gift::ShowTitleAndPicture()
{
    At<Label>("Gift Name").SetText(Title);
    At<Image>("Gift Image").SetSprite(GiftImage);
}

void Gift::SetCheck()
{
    At("Wear/Check").SetActive(OutfitType && Girls::CurrentGirl->Clothing == OutfitType);
}

bool Gift::IsWearable() const
{
    return OutfitType && WearsOutfits(*Girls::CurrentGirl) && Girls::CurrentGirl->HasOutfit(*OutfitType);
}

void Gift::UpdateInteractable()
{
    const int diamonds = PlayerResources::Diamonds();
    if (GiftType)
    {
        // Either currency is enough, and the test is for a single gift; the popup checks larger
        // quantities itself.
        Get<Button>()->SetInteractable(PlayerResources::Cash() >= GiftType->Price ||
                                       diamonds >= Balance::GetGiftDiamondCost(*GiftType, 1));
    }
    else if (OutfitType)
    {
        // The test for a positive cost matters: without it an unsold outfit with cost 0 would look
        // affordable to everyone.
        const bool affordable = OutfitType->DiamondCost > 0 && diamonds >= OutfitType->DiamondCost;
        Get<Button>()->SetInteractable(IsWearable() || (affordable && WearsOutfits(*Girls::CurrentGirl)));
        SetCheck();
    }
}

void Gift::OnClick()
{
    RomanceSound::Play(AudioFile::Clicky00);
    if (IsWearable())
        ToggleWearing();
    else
        Girls::Current()->GiftBuyPopup->Init(*this);
}

void Gift::ToggleWearing()
{
    Girl& girl = *Girls::CurrentGirl;
    // Clicking the outfit being worn takes it off, and clicking another replaces it, since there
    // is one clothing slot.
    girl.Clothing = girl.Clothing == OutfitType ? nullptr : OutfitType;
    girl.StoreState();
    GameState::QueueSave();
    Girls::Current()->SetGirlOutfit();
}

void Gift::OnGift(int quantity)
{
    Girl& girl = *Girls::CurrentGirl;
    if (OutfitType)
    {
        OnOutfitBought(girl);
        return;
    }
    Girls& screen = *Girls::Current();
    girl.GiveGift(GiftType->Id, quantity);
    screen.GiftGirl(Payouts::Gifts(GiftType->Hearts, quantity, girl.HeartRequirement()), false);
    // The sum stops at the type's limit instead of wrapping round, which matters with purchases of
    // up to a million.
    GameState::GiftCount = SaturatingAdd(GameState::GiftCount, quantity);
    screen.GiftInteraction->GetNode().SetActive(false);
}

void Gift::OnOutfitBought(Girl& girl)
{
    // It is paid for, so it is his whether or not he gets to react to it.
    girl.Clothing = OutfitType;
    girl.AwardOutfit(*OutfitType);
    Girls::Current()->GiftGirl(0, true);
    GameState::GiftCount = SaturatingAdd(GameState::GiftCount, 1);
    // The tile is filled again so that the price gives way to the wear mark. The picture is passed
    // by value, so handing over the tile's own member is fine.
    Init(*OutfitType, GiftImage);
    StoreRequests::Redraw();
}

} // namespace heartwick
