/*
 * Lets the player finish a gift or date requirement at once for cash. OfferFor works out what is
 * missing and what it costs; UpdateSpeedRequirements shows a button where there is a cost and
 * enables it where the offer is affordable. CompleteSpeedRequirement works the offer out again
 * before buying, then stores the character and queues a save. The hearts earned go to
 * SetGirlInternal as a payout.
 */
#include "romance/screen/Girls.h"

#include "core/data/GiftModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/hub/GameState.h"
#include "core/save/Settings.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/models/DateModel.h"

namespace heartwick
{
namespace
{

// The gifts or dates that a requirement still lacks, as one purchase.
struct SpeedOffer
{
    std::string ItemName;
    int Missing = 0;
    double PriceEach = 0;
    std::int64_t HeartsEach = 0;
    // They must be free, though they are not taken.
    int TimeBlocks = 0;

    // Four missing at 250 each cost 1000. With nothing missing the cost is 0, which hides the
    // button.
    double Cost() const { return PriceEach * Missing; }
    std::int64_t Hearts() const { return SaturatingMultiply(HeartsEach, Missing); }
    bool IsAffordable() const
    {
        // The test for a positive cost turns down empty offers, which CompleteSpeedRequirement
        // relies on before it reads the slot. The time blocks are those of a single date: three
        // missing dates of 2 blocks need 2 free, not 6.
        return Cost() > 0 && Cost() < PlayerResources::Cash() && (TimeBlocks == 0 || TimeBlocks <= FreeTime::Free());
    }
};

int Missing(int needed, int given)
{
    // A surplus counts as nothing missing: 5 given of 3 needed is 0, not -2.
    return std::max(0, SaturatingSubtract(needed, given));
}

// An offer of nothing for a requirement that can't be bought.
SpeedOffer OfferFor(const Girl& girl, std::size_t slot)
{
    if (slot >= girl.Requirements.size() || !girl.Requirements[slot])
        return {};
    const Requirement& requirement = *girl.Requirements[slot];
    if (requirement.Type == Requirement::RequirementType::Gift)
    {
        if (const GiftModel* gift = Universe::Gifts().Find(requirement.Gift))
            return {gift->Name, Missing(requirement.GiftsRequired(), girl.GiftCount[slot]), gift->Price, gift->Hearts};
    }
    else if (requirement.Type == Requirement::RequirementType::Date)
    {
        const DateModel* date = Universe::Dates().Find(IdOfDateType(requirement.Date));
        // Price, hearts and time blocks depend on the love level. Without a stage for it, the
        // empty offer at the end applies.
        if (const auto* stage = date ? date->StageAt(girl.Love()) : nullptr)
            return {date->Name, Missing(requirement.DatesRequired(), girl.DateCount[slot]), stage->Price, stage->Hearts,
                    stage->TimeBlocks};
    }
    return {};
}

// A parallel event offers speed dating only once Ruvo, who brings it, has been met there.
bool IsWithheldByEvent(const Girl& girl)
{
    if (!Universe::PES)
        return false;
    const Ref<Girl> ruvo = Girl::FindGirl(GirlName::Ruvo);
    // The debug switch lifts the wait for Ruvo but not the rule for the top level. If no Ruvo is
    // found, nothing waits for him.
    return girl.IsAtTopLevel() || (ruvo && !ruvo->IsMet() && !Girls::DebugSpeedDating);
}

} // namespace

bool Girls::SpeedDatingEnabled()
{
    constexpr int UnlockingCharacterId = 13;
    return DebugSpeedDating || IsUnlocked(UnlockingCharacterId);
}

void Girls::UpdateSpeedRequirements()
{
    if (!CurrentGirl || !SpeedDatingEnabled() || IsWithheldByEvent(*CurrentGirl))
        return;
    CurrentGirl->GetRequirements();
    for (std::size_t slot = 0; slot + 1 < Requirements.size(); ++slot)
    {
        const SpeedOffer offer = OfferFor(*CurrentGirl, slot);
        Button& button = Requirements[slot + 1]->At<Button>("Speed");
        button.GetNode().SetActive(offer.Cost() > 0);
        button.SetInteractable(offer.IsAffordable());
    }
}

void Girls::CompleteSpeedRequirement(int index)
{
    if (!CurrentGirl || !SpeedDatingEnabled())
        return;
    Girl& girl = *CurrentGirl;
    girl.GetRequirements();

    // The button may have been enabled when the player was richer.
    const auto slot = static_cast<std::size_t>(index);
    // A negative index has become a huge slot by now, for which OfferFor returns an empty offer.
    // Past this test the slot holds a gift or date requirement, so the else branch can only be a
    // date.
    if (OfferFor(girl, slot).IsAffordable())
    {
        if (girl.Requirements[slot]->Type == Requirement::RequirementType::Gift)
            BuyMissingGifts(girl, slot);
        else
            BuyMissingDates(girl, slot);
        girl.StoreState();
        GameState::QueueSave();
    }
    // The purchase changed both cash and counts, so the offers in the other slots must be judged
    // again.
    UpdateSpeedRequirements();
}

void Girls::BuyMissingGifts(Girl& girl, std::size_t slot)
{
    // Taken before the count is raised, because an offer made afterwards would find nothing
    // missing. With 2 of 5 given, the offer keeps its 3 while the count goes to 5.
    const SpeedOffer offer = OfferFor(girl, slot);
    girl.GiftCount[slot] = girl.Requirements[slot]->GiftsRequired();
    // They are counted already, so his reaction must add none.
    girl.GiveGift(girl.Requirements[slot]->Gift, 0);

    PlayerResources::PlayerSubtractCash(offer.Cost(), "gift", girl.GetAnalyticsId(), offer.ItemName);
    GameState::GiftCount = SaturatingAdd(GameState::GiftCount, offer.Missing);
    SetGirlInternal(girl, Interaction::Gift, offer.Hearts());
}

void Girls::BuyMissingDates(Girl& girl, std::size_t slot)
{
    const SpeedOffer offer = OfferFor(girl, slot);
    // A copy, so the later steps don't depend on the requirement still being in its slot.
    const Requirement::DateType kind = girl.Requirements[slot]->Date;
    girl.DateCount[slot] = girl.Requirements[slot]->DatesRequired();
    girl.GiveDate(kind);
    girl.FinishDate();

    PlayerResources::PlayerSubtractCash(offer.Cost(), "date", girl.GetAnalyticsId(), offer.ItemName);
    GameState::DateCount = SaturatingAdd(GameState::DateCount, offer.Missing);
    SetGirlInternal(girl, Interaction::Date, offer.Hearts());

    Album::Add(kind, girl);
    // The setting matters only above Lover; up to that level the popup is shown regardless.
    if (Settings::SpeedDatePopupsEnabled() || girl.Love() <= LoveLevel::Lover)
    {
        const auto show = [&girl, kind] {
            Album::Current()->InitDatePopup(girl, Requirement::IndexFromDateType(kind));
        };
        GameState::currentState->StartTask(girl.LoadPinupAssets({&girl, show}));
    }
}

} // namespace heartwick
