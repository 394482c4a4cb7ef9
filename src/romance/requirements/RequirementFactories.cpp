/*
 * Builds each kind of requirement by pairing a translated text with functions that read the
 * player's progress anew at each call. Most factories go through `Threshold`, which measures the
 * condition and the progress with the same function. Jobs, albums and character levels bring a
 * check of their own, because there the condition and the number shown are measured differently.
 * Gifts and dates hand `Counting` a reader of the character's counters instead. Texts and targets
 * are fixed when the requirement is built, so a later change of language or of the tables does not
 * reach it.
 */
#include "core/data/JobModel.h"
#include "core/data/Universe.h"
#include "core/economy/FreeTime.h"
#include "core/economy/PlayerResources.h"
#include "core/format/DisplayNames.h"
#include "core/format/NumberFormatter.h"
#include "core/format/Text.h"
#include "core/hub/GameState.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/language/Translations.h"
#include "romance/ProgressRequests.h"
#include "romance/album/Album.h"
#include "romance/character/Girl.h"
#include "romance/models/DateModel.h"
#include "romance/requirements/Requirement.h"
#include "romance/screen/Girls.h"

namespace heartwick
{

using Translations::GetTranslation;

namespace
{

using Kind = Requirement::RequirementType;

// Met as soon as a value reaches its target.
Requirement Threshold(std::string text, Requirement::CurrentValueDelegate value, double target, Kind kind)
{
    // `value` is copied into the check and also kept as the current value, so the two cannot
    // disagree about the source. Reaching the target is enough: 5 of 5 is met.
    return {std::move(text), [value, target] { return value() >= target; }, value, target, kind};
}

Requirement WithQuantity(Requirement requirement, double quantity)
{
    // Plain money, diamond and prestige requirements get a quantity too, so a quantity above 0
    // does not mean that something is to be taken. Only `Type` tells that.
    requirement.Quantity = quantity;
    return requirement;
}

Requirement Unknown(std::string_view what, int id, Kind kind)
{
    Log::ErrorOnce(fmt::format("A requirement asks for the {} {}, which is not in this game.", what, id));
    // The value stays 0 against a target of 1, so the check fails at each call while the progress
    // still has a target above zero to be measured against.
    return Threshold(
        "???", [] { return 0; }, 1, kind);
}

void RevealHobby(int hobbyId)
{
    // One number stands for all revealed hobbies, the highest id. Going from 3 to 6 reveals 4 and
    // 5 as well, and asking for 2 afterwards changes nothing.
    GameState::UnlockedHobbies = std::max(GameState::UnlockedHobbies, hobbyId);
}

std::function<int(int)> CounterOf(Ref<Girl> girl, Girl::Counts Girl::*counts)
{
    // The counters are read through the character at each call, so the number follows her live
    // state. A character that is gone, or a slot outside the list, reads as 0 rather than reaching
    // past the end. The member pointer lets gifts and dates share this reader.
    return [girl, counts](int index) {
        return girl && index >= 0 && index < std::ssize((*girl).*counts) ? ((*girl).*counts)[index] : 0;
    };
}

bool HasFullAlbumPage(const Girl& girl)
{
    using enum Requirement::DateType;
    // The boat ride is left out on purpose of the mask: 1 + 4 + 8 + 16 = 29. A character with 31
    // or 29 passes; one with 15 lacks the masquerade, since 15 & 29 is 13.
    constexpr int Needed = int(Dinner) | int(Coaster) | int(Carnival) | int(Masquerade);
    return girl.Love() >= LoveLevel::MaxLover && (girl.LifetimeDates & Needed) == Needed;
}

Requirement LoverRequirement(GirlName name, std::string text, Kind kind)
{
    // A missing character is only logged here. The requirement is still built with its proper
    // text, unlike the one from `Unknown`.
    if (!Girl::FindGirl(name))
        Log::ErrorOnce(fmt::format("A requirement asks for {}, who is not in this game.", EnumName(name)));
    // Progress is 0 or 1, with no steps for the levels before Lover. Levels above Lover count as
    // well.
    return Threshold(
        std::move(text), [name] { return Girl::GetLove(name) >= LoveLevel::Lover ? 1 : 0; }, 1, kind);
}

} // namespace

Requirement Requirement::NewSkillRequirement(int hobbyId, int level, bool unlockHobby)
{
    const auto id = static_cast<short>(hobbyId);
    if (!Universe::Hobbies().Contains(id))
        return Unknown("hobby", hobbyId, Kind::Skill);
    // Merely building the requirement reveals the hobby; it does not wait until the requirement is
    // met or shown. This comes after the table check, so an unknown id reveals nothing.
    if (unlockHobby)
        RevealHobby(id);
    // A hobby that reports no level counts as level 0, so a requirement for level 0 is met from
    // the start.
    return Threshold(
        Format(Translations::GetTranslation("ui_skill_level", "Lvl {0} {1}"), level, Translations::TranslateSkill(id)),
        [id] { return ProgressRequests::HobbyLevel(id).value_or(0); }, level, Kind::Skill);
}

Requirement Requirement::NewMoneyRequirement(double money, bool consume)
{
    const std::string amount = NumberFormatter::ToPrefixedNumber(money, true);
    const std::string text = consume ? Format(GetTranslation("uielement_565", "Consume {0}"), amount) : "$" + amount;
    // Both kinds are met by having the cash. Nothing is taken here: the consuming kind only
    // carries the amount in `Quantity`.
    return WithQuantity(Threshold(text, PlayerResources::Cash, money, consume ? Kind::MoneyConsume : Kind::Money),
                        money);
}

Requirement Requirement::NewJobRequirement(int jobId, int level, bool unlockHobbies)
{
    const JobModel* job = Universe::Jobs().Find(static_cast<short>(jobId));
    if (!job)
        return Unknown("job", jobId, Kind::Job);
    // A level beyond the job's last state is logged, but the requirement is built all the same.
    if (level >= std::ssize(job->States))
        Log::ErrorOnce(fmt::format("Tried to set level {} on job {}", level, job->Name));
    if (unlockHobbies)
        for (const short skill : job->UnlockHobby)
            RevealHobby(HobbyIdOfSkill(skill));

    // Levels are asked for from 0, but titles and progress count from 1, as title 0 is the name of
    // the job itself. Level 2 thus shows title 3 and has 3 as its target. The addition saturates
    // so that the largest level cannot overflow.
    const int shownLevel = SaturatingAdd(level, 1);
    const std::string name = Translations::TranslateJob(job->Id, 0);
    const std::string text = level == 0 ? Format(GetTranslation("uielement_757", "Work at {0}"), name)
                                        : Format("{0}\n({1})", Translations::TranslateJob(job->Id, shownLevel), name);
    // The worked level must exceed the level asked for: level 2 is met from a worked level of 3,
    // and level 0 from 1, which means that the job has been started. A negative level is never
    // met, whatever the player has worked.
    return {text, [=] { return level >= 0 && ProgressRequests::WorkedLevel(jobId) > level; },
            [=] { return ProgressRequests::WorkedLevel(jobId); }, level == 0 ? 0.0 : shownLevel, Kind::Job};
}

Requirement Requirement::NewGiftRequirement(int index, Girl& girl, int giftId, int count)
{
    const auto id = static_cast<short>(giftId);
    if (!Universe::Gifts().Contains(id))
        return Unknown("gift", giftId, Kind::Gift);
    Requirement requirement = Counting(Translations::TranslateGift(id, girl.GetGirlName(), count == 1), Kind::Gift,
                                       CounterOf(girl, &Girl::GiftCount), index, count);
    // `Counting` knows only the text and the counter, so the id of the gift is added afterwards.
    requirement.Gift = id;
    return requirement;
}

Requirement Requirement::NewDateRequirement(int index, Girl& girl, DateType date, int count)
{
    // Slots count from 0 and the translated dates from 1. The coaster, flag 4, has slot 2 and so
    // takes text 3.
    Requirement requirement = Counting(Translations::TranslateDate(static_cast<short>(IndexFromDateType(date) + 1)),
                                       Kind::Date, CounterOf(girl, &Girl::DateCount), index, count);
    requirement.Date = date;
    requirement.Count = count;
    return requirement;
}

Requirement Requirement::NewPrestigeRequirement(float prestige, bool consume)
{
    const std::string text = consume ? GetTranslation("uielement_563", "Consume {0}x Reset Boost")
                                     : GetTranslation("uielement_564", "{0}x Reset Boost");
    // Before there is a game state the multiplier reads as 0, so the functions can be called at
    // that time too.
    const auto multiplier = [] {
        return GameState::currentState ? GameState::currentState->TimeMultiplier.Value() : 0;
    };
    // Paying must leave the multiplier at 1 or more.
    const float target = consume ? prestige + 1 : prestige;
    // The text and `Quantity` hold the price, not the raised target. A price of 2 needs a
    // multiplier of 3, shows 2 and takes 2.
    return WithQuantity(Threshold(Format(text, FormatGrouped(prestige, Translations::CultureContext)), multiplier,
                                  target, consume ? Kind::PrestigeConsume : Kind::Prestige),
                        prestige);
}

Requirement Requirement::NewAchievementRequirement(int count)
{
    return Threshold(
        Format(GetTranslation("uielement_758", "{0} Achievements"), count),
        [] { return ProgressRequests::AchievementsEarned(); }, count, Kind::Achievement);
}

Requirement Requirement::NewDiamondRequirement(int count, bool consume)
{
    const std::string text = consume ? GetTranslation("uielement_759", "Consume {0} Diamonds")
                                     : GetTranslation("uielement_502", "{0} Diamonds");
    return WithQuantity(Threshold(Format(text, count), PlayerResources::Diamonds, count,
                                  consume ? Kind::DiamondConsume : Kind::Diamond),
                        count);
}

Requirement Requirement::NewJobsMaxLevelRequirement()
{
    // This job has to be finished like any other, but does not move the wheel.
    constexpr int UncountedJob = 17;

    // The check and the progress are read live, but the target is the number of active jobs at the
    // time of building. As the uncounted job takes part in the check alone, the count can reach
    // its target while the requirement is still not met.
    return {GetTranslation("uielement_760", "Max Level All Jobs"),
            [] { return ProgressRequests::ActiveJobs(UncountedJob).AllAtLastLevel; },
            [] { return static_cast<double>(ProgressRequests::ActiveJobs(UncountedJob).AtLastLevel); },
            static_cast<double>(ProgressRequests::ActiveJobs(UncountedJob).Active), Kind::Job};
}

Requirement Requirement::NewFullAlbumRequirement(const Girl& girl)
{
    // Characters are looked up once, by the ids below that of `girl`. An id without a character is
    // skipped and lowers the target, so the number of pages matches those that exist.
    std::vector<Ref<Girl>> earlier;
    for (int id = 1; id < girl.Data->Id; ++id)
        if (const Ref<Girl> other = Girl::FindGirl(GirlNameOfId(id)))
            earlier.push_back(other);

    // Of the last character, only the first picture is needed.
    const auto albumIsFull = [] {
        // With 3 active characters this asks for two full pages and one picture. It counts
        // pictures in the album, whereas the progress below counts characters whose love and dates
        // are complete, so the two need not move together.
        return Album::AlbumCount() >= Album::PicturesPerPage * (std::ssize(Girl::ActiveGirls) - 1) + 1;
    };
    const auto fullPages = [earlier] {
        return static_cast<double>(
            std::ranges::count_if(earlier, [](const Ref<Girl>& other) { return other && HasFullAlbumPage(*other); }));
    };
    return {GetTranslation("uielement_761", "Full Memory Album"), albumIsFull, fullPages,
            static_cast<double>(earlier.size()), Kind::Album};
}

Requirement Requirement::NewDateCountRequirement(int count)
{
    return Threshold(
        Format(GetTranslation("uielement_762", "{0} Lifetime Dates"),
               FormatGrouped(count, Translations::CultureContext)),
        [] { return GameState::DateCount; }, count, Kind::TotalDates);
}

Requirement Requirement::NewGiftCountRequirement(std::int64_t count)
{
    // Progress is kept as a double, which holds whole numbers exactly up to 2 to the power of 53.
    return Threshold(
        Format(GetTranslation("uielement_763", "{0} Lifetime Gifts"),
               FormatGrouped(count, Translations::CultureContext)),
        [] { return static_cast<double>(GameState::GiftCount); }, static_cast<double>(count), Kind::TotalGifts);
}

Requirement Requirement::NewTimeBlockRequirement(int count)
{
    // The check compares the blocks that are free now with `count`. `Quantity` stays 0 for this
    // kind.
    return Threshold(Format(GetTranslation("uielement_764", "Consume {0} Time Blocks"), count), FreeTime::Free, count,
                     Kind::Time);
}

Requirement Requirement::NewBoyLevelRequirement(int boyId, int level)
{
    const BoyModel* boy = Universe::Boys().Find(static_cast<short>(boyId));
    if (!boy)
        return Unknown("character", boyId, Kind::BoyLevel);

    const GirlName name = boy->GirlName;
    // Level 0 asks only that the character exists and is unlocked, without looking at love. From 1
    // on, love must reach the level, and a negative level is never met.
    const auto isMet = [=] {
        if (level == 0)
            return Girl::FindGirl(name) && Girls::IsUnlocked(boyId);
        return level > 0 && Girl::GetLove(name) >= level;
    };
    // Love below zero is shown as 0, so the progress cannot run backwards past empty.
    return {Format("{0} {1}", Translations::TranslateBoyName(name), Utilities::ToFriendlyString(level)), isMet,
            [name] { return std::max(0, Girl::GetLove(name)); }, static_cast<double>(level), Kind::BoyLevel};
}

Requirement Requirement::ZudLoverRequirement()
{
    return LoverRequirement(GirlName::Zud, GetTranslation("uielement_755", "Zud - Lover Level"), Kind::ZudLoverLevel);
}

Requirement Requirement::ZedoLoverRequirement()
{
    return LoverRequirement(GirlName::Zedo, GetTranslation("uielement_756", "Zedo - Lover Level"),
                            Kind::ZedoLoverLevel);
}

} // namespace heartwick
