/*
 * Chooses a character's line, voice clip and expression for talking, poking, greeting, gifts and
 * dates. Each spoken reaction sets CurrentSpriteType, gets a token from Data for the current love
 * level, and returns the translated line, with Say also playing the clip. Gifts and dates add to
 * per-requirement counters and save them. GiveGift must come before Gift, and GiveDate before
 * Date, because the later call reads what the earlier one remembered.
 */
#include "romance/character/Girl.h"

#include "core/data/Universe.h"
#include "core/save/Settings.h"
#include "presentation/language/Translations.h"
#include "romance/RomanceSound.h"
#include "romance/models/DateModel.h"

namespace heartwick
{
namespace
{

// Zoru has a remark on each character before him in the roster, from this token on.
constexpr int FirstZoruRemark = 127;

std::string NumberedClip(int token)
{
    // Pads to three digits: 7 becomes "007" and 127 stays "127".
    return fmt::format("{:03}", token);
}

bool CoinToss()
{
    return Random::Value() < 0.5f;
}

bool IsKitsune(GirlName name)
{
    return name == GirlName::Zud || name == GirlName::Zedo || name == GirlName::Fuyu;
}

// Adds to the count of every requirement that asks for what was given.
template <typename Predicate>
void CountTowards(const std::vector<std::optional<Requirement>>& requirements, Girl::Counts& counts, int amount,
                  Predicate asksForIt)
{
    // Slot n of the requirements is counted in counts[n], so the two must stay aligned. Empty
    // slots are passed over, and slots beyond the shorter of the two are ignored.
    for (std::size_t slot = 0; slot < std::min(requirements.size(), counts.size()); ++slot)
        if (requirements[slot] && asksForIt(*requirements[slot]))
            counts[slot] = SaturatingAdd(counts[slot], amount);
}

} // namespace

SpriteType Girl::GetSprite(Situation situation) const
{
    // Nobody is an adversary in a parallel event.
    return ExpressionFor(situation, std::max(love, Universe::Rules().LowestShownLove));
}

std::string Girl::GetStringFromToken(int token) const
{
    // Core and None characters use the clip named in VoiceId unless full voices are on; everyone
    // else has clips named by number.
    const bool hasShortClips = Data->GirlType == GirlType::Core || Data->GirlType == GirlType::None;
    if (!hasShortClips || Settings::FullVoicesEnabled())
        return NumberedClip(token);
    return Data->VoiceId.at(static_cast<std::size_t>(token));
}

std::string Girl::Line(int token) const
{
    // A token beyond the character's texts throws instead of giving an empty line.
    return Translations::GetDialogueTranslation(Data->Text.at(static_cast<std::size_t>(token)), GetGirlName(), token);
}

std::string Girl::Say(int token, const std::string& clip) const
{
    RomanceSound::Speak(GetGirlName(), clip);
    return Line(token);
}

std::string Girl::Talk(bool triggerAudio)
{
    CurrentSpriteType = GetSprite(Situation::Talk);
    const int token = Data->TalkToken(Love(), Clothing);
    // Without audio the same line is returned, but no clip is played.
    return triggerAudio ? Say(token, GetStringFromToken(token)) : Line(token);
}

std::string Girl::Poke(bool triggerAudio)
{
    CurrentSpriteType = GetSprite(Situation::Poke);
    const int token = Data->TickleToken(Love(), Clothing);
    return triggerAudio ? Say(token, GetStringFromToken(token)) : Line(token);
}

std::string Girl::Greeting()
{
    CurrentSpriteType = GetSprite(Situation::Greeting);
    const GirlName name = GetGirlName();
    const bool zoruKnowsLast = LastGirl >= GirlName::Dado && LastGirl < GirlName::Zoru;

    int token = 0;
    bool numberedClip = false;
    // The toss stands last, so it is drawn only when the special line is possible. Losing it leads
    // to the ordinary popup line, as the other special cases exclude this pairing.
    if (Universe::Rules().HasMoods && name == GirlName::Zoru && zoruKnowsLast && CoinToss())
    {
        // The remark follows from the other character's place in the roster: position 3 gives
        // token 130.
        token = FirstZoruRemark + RosterPosition(LastGirl);
    }
    else if (Universe::Rules().HasMoods && LastGirl == GirlName::Zoru && name != GirlName::Zoru && CoinToss())
    {
        token = Data->ZoruToken();
        // The clip is named by number whatever the voice setting.
        numberedClip = true;
    }
    else if (IsKitsune(LastGirl) && IsKitsune(name) && name != LastGirl && Love() >= LoveLevel::Awkward_Besties &&
             CoinToss())
    {
        token = Data->KitsuneToken(LastGirl);
        numberedClip = true;
    }
    else
    {
        token = Data->PopupToken(Love(), Clothing);
    }

    lastGreetingToken = token;
    return Say(token, numberedClip ? NumberedClip(token) : GetStringFromToken(token));
}

void Girl::GiveGift(short giftId, int quantity)
{
    gift = giftId;
    giftQuantity = quantity;
}

std::string Girl::Gift(short giftId)
{
    // An id of 0 or less stands for the gift remembered by GiveGift. The quantity comes from
    // GiveGift in both cases.
    const short given = giftId > 0 ? giftId : gift;
    // At the top level there is no further level to count towards, but the state is still stored
    // below.
    if (!IsAtTopLevel())
        CountTowards(Requirements, GiftCount, giftQuantity, [given](const Requirement& requirement) {
            return requirement.Type == Requirement::RequirementType::Gift && requirement.Gift == given;
        });
    StoreState();

    CurrentSpriteType = GetSprite(Situation::Gift);
    const int token = Data->GiftToken(Love(), nullptr, GetGirlName());
    return Say(token, GetStringFromToken(token));
}

std::string Girl::Gift(const OutfitModel& outfit)
{
    AwardOutfit(outfit);
    CurrentSpriteType = GetSprite(Situation::Gift);
    const int token = Data->GiftToken(Love(), &outfit, GetGirlName());
    // These two outfits follow the voice setting like ordinary lines; the others are named by
    // number.
    const bool hasShortClip = outfit.Name == "Boxers" || outfit.Name == "Birthday Suit";
    return Say(token, hasShortClip ? GetStringFromToken(token) : NumberedClip(token));
}

void Girl::GiveDate(Requirement::DateType kind)
{
    date = kind;
    // Each kind is a bit, so repeating a date leaves both masks unchanged while DateCount still
    // goes up. RestoreAlbum later reads the lifetime mask.
    ReceivedDates |= static_cast<int>(kind);
    LifetimeDates |= static_cast<int>(kind);
    CountTowards(Requirements, DateCount, 1, [kind](const Requirement& requirement) {
        return requirement.Type == Requirement::RequirementType::Date && requirement.Date == kind;
    });
    StoreState();
}

std::string Girl::Date()
{
    CurrentSpriteType = GetSprite(Situation::Date);
    const int token = Data->DateToken(IdOfDateType(date), Love());
    return Say(token, GetStringFromToken(token));
}

void Girl::FinishDate()
{
    CurrentSpriteType = GetSprite(Situation::Date);
}

} // namespace heartwick
