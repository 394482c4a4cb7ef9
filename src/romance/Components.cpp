/*
 * Sets up the romance part of the game for the engine. It first installs the answers that other
 * parts ask the characters for, then registers the component types by name. Where a type has
 * actions, each is a name tied to a member function, added by chaining on the result of Add.
 */
#include "engine/scene/Registry.h"
#include "romance/BackEndAnswers.h"
#include "romance/CastAnswers.h"
#include "romance/OutfitGrants.h"
#include "romance/SaveAnswers.h"
#include "romance/TableAnswers.h"
#include "romance/character/Girl.h"
#include "romance/dates/Date.h"
#include "romance/dates/DateDlcDisplay.h"
#include "romance/dates/DateOverlay.h"
#include "romance/dates/DatePanel.h"
#include "romance/dates/LazySpineLoader.h"
#include "romance/gifts/Gift.h"
#include "romance/gifts/GiftPurchase.h"
#include "romance/gifts/Gifting.h"
#include "romance/gifts/TimePurchase.h"
#include "romance/screen/GirlStats.h"
#include "romance/screen/Girls.h"
#include "romance/screen/InteractionBox.h"

namespace heartwick
{

void RegisterRomance(Registry& registry)
{
    // The answers are in place before a single component type is registered, so a girl or screen
    // created through the registry finds them ready. Keep new answers in this block, above the
    // first Add.
    AnswerCastRequests();
    AnswerBackEndForCharacters();
    AnswerOutfitGrants();
    AnswerSaveRequests();
    AnswerCharacterTables();
    registry.Add<Girl>("Girl");
    // The strings are separate from the C++ names, and both must agree with whatever refers to
    // them. Renaming a method changes the pointer alone; changing the string breaks everything
    // that looks the action up by its old name.
    registry.Add<Girls>("Girls")
        .Action("BumpAffection", &Girls::BumpAffection)
        .Action("ClickGirl", &Girls::ClickGirl)
        .Action("ClickGift", &Girls::ClickGift)
        .Action("ClickDate", &Girls::ClickDate)
        .Action("ClickStats", &Girls::ClickStats)
        .Action("HideInteractions", &Girls::HideInteractions)
        .Action("CompleteSpeedRequirement", &Girls::CompleteSpeedRequirement);
    registry.Add<InteractionBox>("InteractionBox")
        .Action("OnClose", &InteractionBox::OnClose)
        .Action("Toggle", &InteractionBox::Toggle);
    registry.Add<GirlStats>("GirlStats").Action("OpenAlbum", &GirlStats::OpenAlbum);

    registry.Add<Gifting>("Gifting").Action("NextPage", &Gifting::NextPage).Action("PrevPage", &Gifting::PrevPage);
    registry.Add<Gift>("Gift").Action("OnClick", &Gift::OnClick);
    registry.Add<GiftPurchase>("GiftPurchase")
        .Action("IncreaseQuantity", &GiftPurchase::IncreaseQuantity)
        .Action("DecreaseQuantity", &GiftPurchase::DecreaseQuantity)
        .Action("OnClickAccept", &GiftPurchase::OnClickAccept)
        .Action("OnClickDiamond", &GiftPurchase::OnClickDiamond)
        .Action("OnClickClose", &GiftPurchase::OnClickClose);
    registry.Add<TimePurchase>("TimePurchase")
        .Action("OnClickDiamonds", &TimePurchase::OnClickDiamonds)
        .Action("OnClickClose", &TimePurchase::OnClickClose);

    // Registered without actions, like Girl and LazySpineLoader, so no method of it can be reached
    // by name through this registry.
    registry.Add<DatePanel>("DatePanel");
    registry.Add<Date>("Date").Action("OnClick", &Date::OnClick);
    registry.Add<DateOverlay>("DateOverlay")
        .Action("OnComplete", &DateOverlay::OnComplete)
        .Action("OnAgain", &DateOverlay::OnAgain);
    registry.Add<DateDlcDisplay>("DateDlcDisplay").Action("OnClick", &DateDlcDisplay::OnClick);
    // No include above bears this type's name; it comes in with another of the headers.
    registry.Add<DeluxeDateButton>("DeluxeDateButton").Action("ShowPopup", &DeluxeDateButton::ShowPopup);
    registry.Add<LazySpineLoader>("LazySpineLoader");
}

} // namespace heartwick
