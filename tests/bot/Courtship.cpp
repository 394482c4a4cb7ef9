#include "bot/Courtship.h"

#include "bot/Hands.h"
#include "bot/Wants.h"
#include "core/data/GiftModel.h"
#include "core/data/Universe.h"
#include "core/economy/PlayerResources.h"
#include "romance/character/Girl.h"
#include "romance/gifts/GiftCatalogue.h"
#include "romance/models/DateModel.h"
#include "romance/screen/Girls.h"
#include "romance/screen/Payouts.h"

namespace heartwick
{

namespace
{

// Nobody taps for longer than this for one love level, or sits through more dates.
constexpr double PatienceSeconds = 150;
constexpr double TalkCooldownSeconds = 20;
constexpr double SecondsToBuy = 6 * Hands::TapSeconds;
// Of the cash, for a gift that he has not asked for.
constexpr double PocketMoneyShare = 0.25;

// A move, and the seconds of play that it and those after it take until his next level.
struct Plan
{
    std::optional<Move> First;
    double Seconds = SecondsToBuy;
    // He also wants something that can't be had yet.
    bool Blocked = false;

    void Add(const Move& move, double seconds)
    {
        First = First.value_or(move);
        Seconds += seconds;
    }
};

// The smallest lot that holds this many, or else the largest there is.
int LotFor(const GiftModel& gift, double count)
{
    int lot = 1;
    while (lot < count && GiftCatalogue::QuantityAbove(lot, gift.Id) != lot)
        lot = GiftCatalogue::QuantityAbove(lot, gift.Id);
    return lot;
}

void PlanGifts(Plan& plan, Girl& girl, const Want& want)
{
    const GiftModel& gift = *Universe::Gifts().Find(want.Id);
    const double cash = PlayerResources::Cash();
    int lot = LotFor(gift, want.Amount);
    if (lot > want.Amount && gift.Price * lot > cash * PocketMoneyShare)
        lot = GiftCatalogue::QuantityBelow(lot);
    if (gift.Price * want.Amount > cash || girl.GiftCooldown.IsRunning())
        plan.Blocked = true;
    else
        plan.Add({girl, Move::Kind::Gift, gift.Id, lot}, SecondsToBuy);
}

void PlanDates(Plan& plan, Girl& girl, const Want& want)
{
    const DateModel::DateTransformation& terms = *Universe::Dates().Find(want.Id)->StageAt(girl.Love());
    const double seconds = want.Amount * (terms.Time / GameSpeed() + 2 * Hands::TapSeconds);
    if (terms.Price * want.Amount > PlayerResources::Cash() || seconds > PatienceSeconds)
        plan.Blocked = true;
    else
        plan.Add({girl, Move::Kind::Date, want.Id, terms.TimeBlocks}, seconds);
}

double SecondsOfTalking(const Girl& girl, double hearts)
{
    const int skill = girl.FavouriteSkillLevel();
    const double secondsPerTalk = std::max(Hands::TapSeconds, TalkCooldownSeconds / GameSpeed());
    const double tapsBetween = secondsPerTalk / Hands::TapSeconds - 1;
    return secondsPerTalk * hearts /
           (static_cast<double>(Payouts::Talk(skill)) + tapsBetween * static_cast<double>(Payouts::Tap(skill)));
}

// The cheapest single purchase that brings these hearts, if pocket money pays for it.
std::optional<Move> GiftWorth(Girl& girl, double hearts)
{
    if (girl.Love() < LoveLevel::Frenemy || girl.GiftCooldown.IsRunning())
        return std::nullopt;
    std::optional<Move> cheapest;
    double budget = PlayerResources::Cash() * PocketMoneyShare;
    for (const GiftModel* gift : GiftCatalogue::GiftsFor(girl.Love()))
    {
        const double needed = hearts / static_cast<double>(gift->Hearts);
        if (const int lot = LotFor(*gift, needed); lot >= needed && gift->Price * lot < budget)
        {
            budget = gift->Price * lot;
            cheapest = Move{girl, Move::Kind::Gift, gift->Id, lot};
        }
    }
    return cheapest;
}

void PlanHearts(Plan& plan, Girl& girl)
{
    const auto hearts = static_cast<double>(girl.HeartRequirement() - girl.Hearts());
    const double seconds = SecondsOfTalking(girl, hearts);
    if (const std::optional<Move> gift = seconds > 2 * SecondsToBuy ? GiftWorth(girl, hearts) : std::nullopt)
        plan.Add(*gift, SecondsToBuy);
    else if (seconds < PatienceSeconds)
        plan.Add({girl, Move::Kind::Talk}, seconds);
    else
        plan.Blocked = true;
}

Plan PlanFor(Girl& girl)
{
    Plan plan;
    if (!girl.IsMet() || girl.Requirements.empty())
        plan.Add({girl, Move::Kind::Visit}, 0);
    else if (girl.IsReadyToLevel())
        plan.Add({girl, Move::Kind::LevelUp}, 0);
    if (plan.First || girl.IsAtTopLevel())
        return plan;

    for (const Want& want : WantsOf(girl))
        if (want.What == Want::Kind::Gift)
            PlanGifts(plan, girl, want);
        else if (want.What == Want::Kind::Date)
            PlanDates(plan, girl, want);
        else
            plan.Blocked = true;
    if (!girl.HasAllHearts())
        PlanHearts(plan, girl);
    return plan;
}

// Those who come from outside the main story wait until the first love level has shown how the game goes.
bool IsCourted(const Girl& girl)
{
    return girl.Data->GirlType == GirlType::Core || Girl::GetLove(GirlName::Dado) > 0;
}

} // namespace

std::optional<Move> ChooseMove()
{
    std::optional<Move> best;
    std::tuple<bool, bool, double> bestRank;
    for (const Ref<Girl>& girl : UnlockedCharacters())
    {
        const Plan plan = IsCourted(*girl) ? PlanFor(*girl) : Plan{};
        if (!plan.First)
            continue;
        // A new face always comes first, because what he asks for may open a hobby.
        const double bonus = girl->Data->PrestigePerLevel * static_cast<float>(girl->Love() + 1);
        const std::tuple rank(plan.First->What == Move::Kind::Visit, !plan.Blocked, bonus / plan.Seconds);
        if (best && rank <= bestRank)
            continue;
        best = plan.First;
        best->EndsInLevel = !plan.Blocked;
        bestRank = rank;
    }
    return best;
}

} // namespace heartwick
