/*
 * Builds the names under which a game's state is saved, and the same names again for a numbered
 * parallel event. GameKeys and GirlSuffixes hold the shared parts; ForEvent puts the event's
 * prefix before each and repeats the suffixes for every character. The names are plain text that
 * has to match, letter for letter, what the saving code uses.
 */
#include "store/parallel/PesPrefKeys.h"

#include "core/Prelude.h"

namespace heartwick::PesPrefKeys
{
namespace
{

// Rows are numbered from 1, and each adds five names: 12 × 5 = 60.
constexpr int HobbyRows = 12;
// Six names for each row: 10 × 6 = 60.
constexpr int JobRows = 10;
constexpr int SkillSlots = 11;

std::vector<std::string> BuildGameKeys()
{
    std::vector<std::string> keys;
    const auto sizes = {"large", "medium", "small"};
    // Three sizes by two parts give six names, from ".speedboost.large.pri" to
    // ".speedboost.small.qty".
    for (const char* size : sizes)
        for (const char* part : {"pri", "qty"})
            keys.push_back(fmt::format(".speedboost.{}.{}", size, part));
    keys.insert(keys.end(), {"GameStateBoost4EndTime", "GameStateBoost8EndTime"});
    // A leading dot belongs to the stem, because ForEvent joins prefix and name without a
    // separator: "hw_pes3" and ".timeskip.small.qty" become "hw_pes3.timeskip.small.qty".
    for (const char* stem : {"permanentboost", ".timeblocks", ".timeskip"})
        for (const char* size : sizes)
            for (const char* part : {"pri", "qty"})
                keys.push_back(fmt::format("{}.{}.{}", stem, size, part));
    keys.insert(keys.end(), {"AvailableJobs",
                             "CurrentGirl",
                             "GirlsUnlocked",
                             "dchk",
                             "GameStateVer",
                             "GameStateNSFW",
                             "GameStatePurchased",
                             "GameStateBuild",
                             "GameStateDate",
                             "GameStateDateCount",
                             "GameStateDateUTC",
                             "GameStateDiamonds",
                             "GameStateGiftCount",
                             "GameStateHeartCount",
                             "GameStateHobbies",
                             "GameStateLoginDate",
                             "GameStateMoney",
                             "GameStatePendingMultiplier",
                             "GameStatePurchasedMultiplier",
                             "GameStateSeconds",
                             "GameStateTotalIncome",
                             "GameStateTotalTime",
                             "GameStateLoverRequirementCount",
                             "GirlsPreviouslyUnlocked",
                             "Goals"});
    for (int n = 1; n <= HobbyRows; ++n)
        for (const char* part : {"Active", "Time", "TimeL", "Level", "MultiplierCount"})
            keys.push_back(fmt::format("Hobby{}{}", n, part));
    for (int n = 1; n <= JobRows; ++n)
        for (const char* part : {"Active", "Experience", "Level", "Locked", "Time", "Gilded"})
            keys.push_back(fmt::format("Job{}{}", n, part));
    keys.insert(keys.end(),
                {"PurchasedTime", "TimeMultiplier", "RewardMapping", "Review", "GameStateTimeSkip2EndTime",
                 "GameStatePokeCount", "GameStatePurchasedSpeedBoosts", "GameStatePhoneFlingAdCooldownTime",
                 "GameStateIncreaseIncome2EndTime", "GameStateBoost2EndTime", "DebugWidgetIndex", "ACH19", "ACH67",
                 "ACH50", "PlayfabInventory", "VantrelInventory", "PendingTimelord", "StrongFinish"});
    keys.insert(keys.end(), {"SkillGender", "SkillHat", "SkillHair", "SkillAccesory", "SkillExtra", "Skill"});
    // Adds "Skill1" to "Skill11" beside the bare "Skill" above, which is a name of its own.
    for (int n = 1; n <= SkillSlots; ++n)
        keys.push_back(fmt::format("Skill{}", n));
    // The groups add up in order to 8 + 18 + 25 + 60 + 60 + 18 + 17 = 206, the number the header
    // states; a change to any list or row count changes it.
    return keys;
}

} // namespace

const std::vector<std::string>& GameKeys()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<std::string> keys = BuildGameKeys();
    return keys;
}

const std::vector<std::string>& GirlSuffixes()
{
    static const std::vector<std::string> suffixes{
        "Hearts",     "LifeDates", "LifeGifts",  "Love",       "Clothing",   "DateCount1", "DateCount2", "DateCount3",
        "DateCount4", "Dates",     "GiftCount1", "GiftCount2", "GiftCount3", "GiftCount4", "LifeOutfits"};
    return suffixes;
}

// Returns the game's names first, then 15 for each character, in the order given. Two characters
// make 206 + 2 × 15 = 236 names. For event 3 they include "hw_pes3Goals" and, for a character
// passed as "Sam", "hw_pes3GirlSamHearts". Character names go in unchanged, so their capitals
// matter, and an empty list leaves just the game's own names.
std::vector<std::string> ForEvent(int number, const std::vector<std::string>& characterNames)
{
    const std::string prefix = fmt::format("hw_pes{}", number);
    std::vector<std::string> keys;
    for (const std::string& key : GameKeys())
        keys.push_back(prefix + key);
    for (const std::string& name : characterNames)
        for (const std::string& suffix : GirlSuffixes())
            keys.push_back(fmt::format("{}Girl{}{}", prefix, name, suffix));
    return keys;
}

} // namespace heartwick::PesPrefKeys
