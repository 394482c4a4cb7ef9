#pragma once

#include "core/Prelude.h"

namespace heartwick
{

class Girl;
struct DateModel;

// One condition of progress: a text to show, a target, and functions that tell how far the player has come.
class Requirement
{
public:
    // Telemetry reports these numbers.
    enum class RequirementType
    {
        Skill,
        Money,
        Job,
        Hobby,
        Time,
        Affection,
        Gift,
        Date,
        Heart,
        Achievement,
        Diamond,
        Prestige,
        PrestigeConsume,
        Album,
        TotalDates,
        TotalGifts,
        MoneyConsume,
        DiamondConsume,
        ZudLevel,
        ZedoLevel,
        ZudLoverLevel,
        ZedoLoverLevel,
        BoyLevel
    };

    // Flags, so that a character can keep the kinds of date he has been on in one number.
    enum class DateType
    {
        Dinner = 1,
        BoatRide = 2,
        Coaster = 4,
        Carnival = 8,
        Masquerade = 16
    };

    using UpdateRequirementDelegate = std::function<bool()>;
    using CurrentValueDelegate = std::function<double()>;

    Requirement(std::string text, UpdateRequirementDelegate isMet, CurrentValueDelegate currentValue,
                double targetValue, RequirementType type);

    // An id that the tables lack is logged once, and gives a requirement that is never met.
    static Requirement NewSkillRequirement(int hobbyId, int level, bool unlockHobby);
    static Requirement NewMoneyRequirement(double money, bool consume);
    static Requirement NewJobRequirement(int jobId, int level, bool unlockHobbies);
    // `index` is the slot of the character's gift or date counters, and becomes `Index`.
    static Requirement NewGiftRequirement(int index, Girl& girl, int giftId, int count);
    static Requirement NewDateRequirement(int index, Girl& girl, DateType date, int count);
    static Requirement NewPrestigeRequirement(float prestige, bool consume);
    static Requirement NewAchievementRequirement(int count);
    static Requirement NewDiamondRequirement(int count, bool consume);
    static Requirement NewJobsMaxLevelRequirement();
    static Requirement NewFullAlbumRequirement(const Girl& girl);
    static Requirement NewDateCountRequirement(int count);
    static Requirement NewGiftCountRequirement(std::int64_t count);
    static Requirement NewTimeBlockRequirement(int count);
    static Requirement NewBoyLevelRequirement(int boyId, int level);
    static Requirement ZudLoverRequirement();
    static Requirement ZedoLoverRequirement();

    // The slot, 0 to 4, of a kind of date in tables with one entry for each. Anything else counts as a dinner.
    static int IndexFromDateType(DateType type);
    static int IndexFromDateType(const DateModel& date);
    static constexpr DateType DateTypeFromIndex(int index) { return static_cast<DateType>(Bit32(index)); }

    // The text with its progress, such as "1/3 Roses". Reading it clears `Dirty`.
    std::string Text();
    // Whether `Text` must be read again.
    bool Dirty() const;
    void SetDirty(bool value) { dirty = value; }
    const std::string& ToString() const { return requirementText; }

    int GiftsRequired() const { return Type == RequirementType::Gift ? needed : 0; }
    int DatesRequired() const { return Type == RequirementType::Date ? needed : 0; }

    // Whether the condition is met now.
    UpdateRequirementDelegate UpdateRequirement;
    CurrentValueDelegate GetCurrentValue;
    double TargetValue;
    RequirementType Type;
    // The position in its character's list of requirements.
    int Index = 0;
    short Gift = 0;
    DateType Date = DateType::Dinner;
    // The number of dates.
    int Count = 0;
    // What the consuming kinds take when the level is bought.
    double Quantity = 0;

private:
    // Reads the character's gift or date counter in a slot.
    using Counter = std::function<int(int index)>;

    static Requirement Counting(std::string text, RequirementType type, Counter counter, int index, int count);

    std::string requirementText;
    Counter counter;
    int needed = 0;
    int lastValue = -1;
    bool dirty = true;
};

} // namespace heartwick
