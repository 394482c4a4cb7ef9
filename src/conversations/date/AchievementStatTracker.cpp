/*
 * Counts how often a date is played, its mood and the time spent in it, and awards the
 * achievements whose rules hold. Awake subscribes to the DialogueManager, Start loads the saved
 * numbers and turns counting on, and from then on mood changes and leaving trigger a new check.
 * Until counting is on, nothing is checked or saved. Play count and time are kept in PlayerPrefs
 * under the date's uid, while the mood lives only as long as the component.
 */
#include "conversations/date/AchievementStatTracker.h"

#include "conversations/date/DialogueManager.h"
#include "core/format/Text.h"
#include "core/save/PlayerPrefs.h"

namespace heartwick
{
namespace
{

using Tracker = AchievementStatTracker;

// The position of a name is the value of its enumerator in StatType, and likewise for the two
// StatComparison lists below. ReadField casts the index to the enum, so lists and enums must
// change together.
constexpr std::array StatNames{"DateCount", "Mood", "TotalTime"};
constexpr std::array ComparisonNames{"Equal", "Less", "Greater"};
constexpr std::array ComparisonSigns{"=", "<", ">"};

template <std::size_t N>
std::optional<int> IndexOf(const std::array<const char*, N>& names, std::string_view name)
{
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

// Puts the uid in place of {0}: for the uid "abc" the play count is kept under "ach.sta.abc.dc".
std::string KeyFor(std::string_view pattern, const std::string& uid)
{
    return Format(pattern, uid);
}

} // namespace

// Reads one rule: "241 DateCount Equal 1" gives achievement 241, stat 0, comparison 0 and target
// 1. Anything but four valid words throws, and value is then left untouched.
void ReadField(std::string_view text, Node&, Tracker::AchievementUnlockInfo& value)
{
    const std::vector<std::string> words = Split(Trim(text), ' ');
    // The word count is tested before each access, so a short text never indexes past the end and
    // ends in the one error below.
    const auto id = words.size() == 4 ? ParseNumber<std::int16_t>(words[0]) : std::nullopt;
    const auto stat = words.size() == 4 ? IndexOf(StatNames, words[1]) : std::nullopt;
    const auto comparison = words.size() == 4 ? IndexOf(ComparisonNames, words[2]) : std::nullopt;
    const auto target = words.size() == 4 ? ParseNumber<std::int32_t>(words[3]) : std::nullopt;
    if (!id || !stat || !comparison || !target)
        throw std::invalid_argument(fmt::format("\"{}\" is not \"id stat comparison target\"", text));
    value = {*id, static_cast<Tracker::StatType>(*stat), static_cast<Tracker::StatComparison>(*comparison), *target};
}

std::string Tracker::AchievementUnlockInfo::ToString() const
{
    const auto stat = static_cast<std::size_t>(Stat);
    const auto comparison = static_cast<std::size_t>(Comparison);
    std::string sign = "<!>";
    if (comparison < ComparisonSigns.size())
        sign = ComparisonSigns[comparison];
    else
        Log::Error("Unknown stat comparison {}", comparison);
    return fmt::format("Achievement {} unlocks when {} {} {}", AchievementId,
                       stat < StatNames.size() ? StatNames[stat] : "Unknown", sign, Target);
}

std::vector<std::int16_t> Tracker::Unlocked(const std::vector<AchievementUnlockInfo>& rules, const Stats& stats)
{
    std::vector<std::int16_t> unlocked;
    for (const AchievementUnlockInfo& rule : rules)
    {
        int value = 0;
        switch (rule.Stat)
        {
        case StatType::DateCount:
            value = stats.DateCount;
            break;
        case StatType::Mood:
            value = stats.Mood;
            break;
        case StatType::TotalTime:
            // The time is compared in whole seconds, with halves going to the even number: 2.5
            // counts as 2 and 3.5 as 4. An Equal rule could otherwise hardly ever match a
            // fractional time.
            value = SaturateCast<int>(RoundHalfToEven(stats.TotalTime));
            break;
        default:
            Log::Error("Unknown stat type {}", static_cast<int>(rule.Stat));
        }
        bool holds = false;
        switch (rule.Comparison)
        {
        case StatComparison::Equal:
            holds = value == rule.Target;
            break;
        case StatComparison::Less:
            holds = value < rule.Target;
            break;
        case StatComparison::Greater:
            holds = value > rule.Target;
            break;
        default:
            Log::Error("Unknown comparison {}", static_cast<int>(rule.Comparison));
        }
        if (holds)
            unlocked.push_back(rule.AchievementId);
    }
    return unlocked;
}

void Tracker::Describe(Fields& fields)
{
    fields("DateUid", DateUid);
    fields("AchievementUnlocks", AchievementUnlocks);
    fields("DialogueManager", Manager);
}

void Tracker::Awake()
{
    if (!Manager)
        return Log::Error("[AchievementStatTracker] There is no DialogueManager to give the achievements to");
    Manager->OnMoodChange.AddListener(this, &Tracker::OnMoodChange);
    Manager->OnLeaving.AddListener(this, &Tracker::CheckAchievements);
}

void Tracker::Start()
{
    // A date whose script was refused never took place: it counts for nothing, and its saved statistics stay as
    // they were.
    if (Manager && !Manager->HasScript())
        return;
    // Must be set before CheckAchievements below, which returns at once while it is false.
    counting = true;
    startTime = Clock::UnscaledTime();
    stats.DateCount = PlayerPrefs::GetInt(KeyFor(DATE_COUNT_PREF_KEY, DateUid), 0);
    stats.TotalTime = PlayerPrefs::GetFloat(KeyFor(TOTAL_TIME_PREF_KEY, DateUid), 0);
    Log::Info("[AchievementStatTracker] Current stats:\nDate count: {}\nTotal time: {}", stats.DateCount,
              stats.TotalTime);
    // This play is counted before the check, so a rule "DateCount Equal 1" holds on the very first
    // date. At the largest int the count stays put instead of wrapping around.
    stats.DateCount = SaturatingAdd(stats.DateCount, 1);
    CheckAchievements();
    Save();
}

void Tracker::OnMoodChange(int value)
{
    // A mood that arrives before Start is stored but not checked; the check in Start then sees it.
    stats.Mood = value;
    CheckAchievements();
}

void Tracker::OnDestroy()
{
    // Without this a date that never started would overwrite its saved statistics with zeros.
    if (!counting)
        return;
    CountTime();
    Save();
}

void Tracker::CountTime()
{
    const double now = Clock::UnscaledTime();
    stats.TotalTime = ToFloat(stats.TotalTime + (now - startTime));
    // Moving the start forward keeps a stretch from being counted twice: started at 10, a count at
    // 14 adds 4 and the next at 15 adds 1.
    startTime = now;
}

void Tracker::CheckAchievements()
{
    if (!counting)
        return;
    CountTime();
    // A rule that still holds is awarded again at each check, so the manager can receive the same
    // id several times in one date.
    if (Manager)
        for (const std::int16_t id : Unlocked(AchievementUnlocks, stats))
            Manager->Award(id);
}

void Tracker::Save() const
{
    PlayerPrefs::SetInt(KeyFor(DATE_COUNT_PREF_KEY, DateUid), stats.DateCount);
    PlayerPrefs::SetFloat(KeyFor(TOTAL_TIME_PREF_KEY, DateUid), stats.TotalTime);
    PlayerPrefs::Save();
}

} // namespace heartwick
