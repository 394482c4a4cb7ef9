#include "bot/Moves.h"

#include "bot/Courtship.h"
#include "bot/Hands.h"
#include "bot/Wants.h"
#include "core/data/GiftModel.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "romance/character/Girl.h"
#include "romance/dates/Date.h"
#include "romance/dates/DatePanel.h"
#include "romance/gifts/Gift.h"
#include "romance/gifts/GiftCatalogue.h"
#include "romance/gifts/Gifting.h"
#include "romance/screen/Girls.h"

#include <algorithm>

namespace heartwick
{

namespace
{

constexpr std::string_view TalkButton = "Girls/Girl Information/Interaction Buttons/Talk Button";
constexpr std::string_view GiftButton = "Girls/Girl Information/Interaction Buttons/Gift Button";
constexpr std::string_view DateButton = "Girls/Girl Information/Interaction Buttons/Date Button";
constexpr std::string_view Portrait = "Girls/Girl Information/Girl Popup/Girl Popup Pose";
constexpr std::string_view AcceptButton = "Girls/Interaction Box/Accept Button";
constexpr std::string_view GiftList = "Girls/Popups/Gifting";
constexpr std::string_view DateList = "Girls/Popups/Dating";
constexpr std::string_view DateControls = "Girls/Popups/Date Overlay/Dialog/Progress Container/";
constexpr int MostGiftPages = 8;

// A list that an interrupted move left open covers the character.
bool CloseLists(Hands& hands)
{
    return (!hands.Sees(GiftList) && !hands.Sees(DateList)) || hands.Tap("Bottom UI/GirlsBTN");
}

bool Select(Hands& hands, Girl& girl)
{
    if (Girls::CurrentGirl != &girl)
        hands.Tap(girl.GetNode());
    return Girls::CurrentGirl == &girl;
}

// A meeting or a new level may bring up a story picture.
void TapForStory(Hands& hands, Node& node)
{
    if (hands.Tap(node))
        hands.WaitForPictures();
}

Ref<Gift> FindGiftTile(short id)
{
    for (const Ref<Gift>& tile : Girls::Current()->GiftInteraction->GetNode().GetAllInChildren<Gift>())
        if (tile->GiftType && tile->GiftType->Id == id)
            return tile;
    return nullptr;
}

void GiveGift(Hands& hands, short id, int lot)
{
    bool going = hands.Tap(GiftButton);
    for (int page = 1; going && !FindGiftTile(id); ++page)
    {
        if (page > MostGiftPages)
            throw std::runtime_error(fmt::format("gift {} is not for sale", id));
        going = hands.Tap("Girls/Popups/Gifting/Dialog/Next Button");
    }
    going = going && hands.Tap(FindGiftTile(id)->GetNode());
    for (int count = 1; going && count < lot; count = GiftCatalogue::QuantityAbove(count, id))
        going = hands.Tap("Girls/Popups/Gift Buy Popup/Dialog/Add Quantity Button");
    if (going)
        hands.Tap("Girls/Popups/Gift Buy Popup/Dialog/Pay Money Button");
}

bool StartDate(Hands& hands, short id)
{
    if (!hands.Tap(DateButton))
        return false;
    for (const Ref<Date>& entry : Girls::Current()->DateInteraction->GetNode().GetAllInChildren<Date>())
        if (entry->Data->Id == id)
            return hands.Tap(entry->GetNode()) && hands.Tap("Girls/Popups/Date Buy Popup/Dialog/Pay Money Button");
    throw std::runtime_error(fmt::format("date {} is not on offer", id));
}

// The last one is left on screen, to be closed like any popup.
void GoOnDates(Hands& hands, const Girl& girl, short id)
{
    const std::vector<Want> wants = WantsOf(girl);
    const auto wanted =
        std::ranges::find_if(wants, [id](const Want& want) { return want.What == Want::Kind::Date && want.Id == id; });
    const std::string again = fmt::format("{}Again Button", DateControls);
    const double seconds = Universe::Dates().Find(id)->StageAt(girl.Love())->Time / GameSpeed();

    bool going = StartDate(hands, id);
    for (int left = wanted->Amount - 1; going; --left)
    {
        if (!hands.Sees(again))
            hands.Wait(seconds);
        going = left > 0 && hands.CanReach(again) && hands.Tap(again);
    }
}

} // namespace

void MakeMove(Hands& hands, const Move& move)
{
    Girl& girl = *move.For;
    if (!hands.Open("Girls", "GirlsBTN") || !CloseLists(hands))
        return;
    if (move.What == Move::Kind::Visit)
        TapForStory(hands, girl.GetNode());
    else if (!Select(hands, girl))
        return;
    else if (move.What == Move::Kind::LevelUp)
        TapForStory(hands, GameState::currentState->At(AcceptButton));
    else if (move.What == Move::Kind::Gift)
        GiveGift(hands, move.Id, move.Amount);
    else if (move.What == Move::Kind::Date)
        GoOnDates(hands, girl, move.Id);
    else
        hands.Tap(girl.TalkCooldown.IsRunning() ? Portrait : TalkButton);
}

} // namespace heartwick
