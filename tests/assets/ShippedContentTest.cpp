/*
 * Checks the loaded tables against the rules that the game's code relies on: ids, requirements,
 * unlocks, timers, achievements, events, voice lines and store packs. The fixture fills Universe
 * before each test, and the tests only read it. Helpers such as WhyUnreachable and CostNotTaken
 * return an empty string when all is well and the reason otherwise, so comparing with "" prints
 * that reason on failure. TokensOf collects the lines a character can speak by asking his model's
 * own pickers, and the voice test then looks for the text and the recording of each.
 */
#include "assets/ShippedContent.h"
#include "content/backend/CatalogItem.h"
#include "content/backend/RecordJson.h"
#include "content/integration/ServerItem.h"
#include "content/packages/Manifest.h"
#include "core/data/EventData.h"
#include "core/data/GiftModel.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/LocalizationToken.h"
#include "core/data/LoveLevel.h"
#include "core/data/OutfitModel.h"
#include "core/data/ResourceModel.h"
#include "core/data/StatsModel.h"
#include "core/data/TableLoaders.h"
#include "core/data/TaskData.h"
#include "core/data/Universe.h"
#include "core/hub/GameState.h"
#include "core/hub/Utilities.h"
#include "engine/app/Application.h"
#include "engine/storage/Resources.h"
#include "presentation/events/PesData.h"
#include "presentation/language/TextBuilders.h"
#include "presentation/sound/Voiceover.h"
#include "progression/achievements/AchievementModel.h"
#include "romance/CastAnswers.h"
#include "romance/RomanceSound.h"
#include "romance/character/Girl.h"
#include "romance/models/BoyModel.h"
#include "romance/models/DateModel.h"
#include "romance/models/GrowthStage.h"
#include "romance/requirements/UnlockTexts.h"
#include "support/Characters.h"
#include "support/Headless.h"
#include "tutorial/GuideStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>

namespace heartwick
{
namespace
{

using Kind = Requirement::RequirementType;

// Levels 0 to 107 are checked for what it takes to leave them, and 108 is the highest that a
// requirement or an achievement may ask for.
constexpr int TopLove = 108;
// The size of one range of gifts: ids 1 to 22 can be asked for at the earlier love levels and 23
// to 44 at the later ones.
constexpr int GiftsOnSale = 22;
// Characters with ids up to this one may not ask for gifts below the Frenemy level; those after
// them may.
constexpr int CharactersWithLateGifts = 16;
constexpr short MasqueradeId = 5;
// The daily tasks that events hand out by day of the month, and the token task of every event.
constexpr std::array BuiltInTasks = {0, 8, 11, 14, 16, 18, 20, 21};

// The guide speaks of a cost while the player works towards this character's love level.
const std::map<std::string, std::pair<std::string, int>> GuideLinesOfLevels = {{"ZIvi_11", {"Dado", 0}}};

// The dollars that a line says the player owes or paid, as in "He wants $250".
std::optional<std::int64_t> NamedCost(const std::string& line)
{
    // Takes the first amount only: "$1,250" is captured as "1,250" and becomes 1250 once the
    // commas are gone. A comma that ends a clause, as in "$250, please", is captured too and
    // removed in the same way.
    static const std::regex cost(R"(\$([0-9][0-9,]*))");
    std::smatch match;
    if (!std::regex_search(line, match, cost))
        return std::nullopt;
    std::string digits = match[1];
    std::erase(digits, ',');
    // The pattern demands a digit right after the dollar sign, so there is always something to
    // convert.
    return std::stoll(digits);
}

bool SaysThePlayerPaid(const std::string& line)
{
    // The word boundaries keep "your" from matching, and case is ignored. A plain space must
    // follow "you", so "you've paid" does not count.
    static const std::regex paid(R"(\byou (paid|pay|bought|buy|spent|spend)\b)", std::regex::icase);
    return std::regex_search(line, paid);
}

// Empty when the level takes the cost that the line names, or when the line names none.
std::string CostNotTaken(const BoyModel& boy, int love, const std::string& line)
{
    // An amount must match exactly, so "$250" needs a requirement that consumes 250. Words of
    // paying without an amount are satisfied by any requirement that consumes money.
    const std::optional<std::int64_t> cost = NamedCost(line);
    if (!cost && !SaysThePlayerPaid(line))
        return "";
    const bool taken = std::ranges::any_of(boy.Level(love).Requirements, [&](const BoyModel::BoyRequirement& need) {
        return need.RequirementType == Kind::MoneyConsume && (!cost || need.Quantity == *cost);
    });
    return taken ? "" : fmt::format("\"{}\" names a cost that {}'s level {} does not take", line, boy.Name, love);
}

// Asks for as many ids in a row as there are rows. With ids 1, 2, 3, 4 and 7 the five rows ask for
// 1 to 5, and the missing 5 is reported.
template <typename Model>
void ExpectNoGaps(const char* table, const IdMap<Model>& models, short first = 1)
{
    for (short id = first; id < first + models.Count(); ++id)
        EXPECT_TRUE(models.Contains(id)) << table << " has no row with the id " << id;
}

// Empty when a player can meet the requirement at that love level.
std::string WhyUnreachable(const BoyModel& boy, int love, const BoyModel::BoyRequirement& need)
{
    // The tables are indexed by the id that the requirement carries, and what its Quantity means
    // depends on the type, so each case sets its own limit.
    switch (need.RequirementType)
    {
    case Kind::Hobby:
        return need.Quantity <= Universe::Hobbies()[need.Id].MaxLevel ? "" : "the hobby stops below that level";
    case Kind::Job: {
        const JobModel& job = Universe::Jobs()[need.Id];
        if (!job.Available)
            return "the job is not available";
        // The comparison is strict: a job with ten states can be asked for level 9 but not for
        // level 10.
        return need.Quantity < std::ssize(job.States) ? "" : "the job has no such level";
    }
    case Kind::Gift: {
        // Below Awkward_Besties the range starts at 1, and from there on at 23, so an early gift
        // asked for late is as much out of reach as a late one asked for early.
        const int first = love < LoveLevel::Awkward_Besties ? 1 : GiftsOnSale + 1;
        if (love < LoveLevel::Frenemy && boy.Id <= CharactersWithLateGifts)
            return "he takes no gifts yet";
        // Whether the count fits is tested apart from the id, so an oversized quantity is reported
        // even when the gift itself is on sale.
        if (need.Quantity > std::numeric_limits<int>::max())
            return "so many gifts cannot be counted";
        return need.Id >= first && need.Id < first + GiftsOnSale ? "" : "the gift is not on sale at this level";
    }
    case Kind::Date:
        // The lock is tested before the date's terms, so its reason is the one reported below the
        // Lover level.
        if (need.Id == MasqueradeId && love < LoveLevel::Lover)
            return "the masquerade is still locked";
        return Universe::Dates()[need.Id].StageAt(love) ? "" : "the date has no terms for this stage";
    case Kind::Prestige:
    case Kind::PrestigeConsume:
        // A quantity equal to the cap is refused as well, since only amounts below it pass.
        return need.Quantity < static_cast<std::int64_t>(GameState::MaximumPrestige)
                   ? ""
                   : "the reset boost is capped below that";
    // This and the next case fail only for the character whose own level is awaited, as he could
    // never get past the level that asks for it.
    case Kind::ZudLoverLevel:
        return boy.GirlName == GirlName::Zud ? "he waits for himself" : "";
    case Kind::ZedoLoverLevel:
        return boy.GirlName == GirlName::Zedo ? "he waits for himself" : "";
    case Kind::BoyLevel:
        return need.Quantity <= TopLove ? "" : "love stops below that level";
    // Amounts of these kinds can be saved up without a limit here, so only zero and negative ones
    // are refused.
    case Kind::Heart:
    case Kind::Money:
    case Kind::MoneyConsume:
    case Kind::Diamond:
    case Kind::DiamondConsume:
        return need.Quantity > 0 ? "" : "the amount is not positive";
    // Any other type is a failure, so a new type of requirement needs a case of its own before a
    // table may use it.
    default:
        return "its name is in no table";
    }
}

// A hobby appears once a requirement asks for its skill, or a later one, and all before it come with it.
short LastHobbyRevealedBy(const BoyModel& boy)
{
    // Hobby ids start at 1, so 0 is free to mean that he asks for no hobby at all. Requirements
    // past the Lover level are not counted.
    short last = 0;
    for (int love = 0; love <= LoveLevel::Lover; ++love)
        for (const BoyModel::BoyRequirement& need : boy.Level(love).Requirements)
            if (need.RequirementType == Kind::Hobby)
                last = std::max(last, need.Id);
    return last;
}

// The pickers draw at random, so each is asked often enough to show all it can give.
std::set<int> TokensOf(const BoyModel& boy)
{
    constexpr int Draws = 200;
    // The null entry stands for wearing no outfit and stays in front, where the draws below find
    // it through front().
    std::vector<const OutfitModel*> wardrobe{nullptr};
    for (const OutfitModel& outfit : Universe::Outfits)
        if (outfit.BoyId == boy.Id)
            wardrobe.push_back(&outfit);

    std::set<int> tokens;
    // Runs one level past MaxLover, so that the pickers are also asked about a character who has
    // gone beyond it.
    for (int love = 0; love <= LoveLevel::MaxLover + 1; ++love)
    {
        // Each level has two upgrade lines, the token itself and the one after it.
        tokens.insert({boy.UpgradeToken(love), boy.UpgradeToken(love) + 1});
        for (const DateModel& date : Universe::Dates())
            tokens.insert(boy.DateToken(date.Id, love));
        for (int draw = 0; draw < Draws; ++draw)
        {
            // Outfits are tried only past the Lover level, and the remainder goes through the
            // wardrobe in turn: with three outfits there are four entries, each worn in 50 of the
            // 200 draws.
            const OutfitModel* worn = love > LoveLevel::Lover ? wardrobe[draw % wardrobe.size()] : nullptr;
            // Every draw also asks without an outfit, so the plain lines are collected at the
            // levels where outfits are worn too.
            for (const OutfitModel* outfit : {worn, wardrobe.front()})
                tokens.insert({boy.TalkToken(love, outfit), boy.PopupToken(love, outfit), boy.TickleToken(love, outfit),
                               boy.GiftToken(love, outfit, boy.GirlName), boy.ZoruToken()});
            // These lines depend on which of the three others is named, so each name is asked for.
            if (boy.GirlType == GirlType::Kitsune)
                tokens.insert({boy.KitsuneToken(GirlName::Zud), boy.KitsuneToken(GirlName::Zedo),
                               boy.KitsuneToken(GirlName::Fuyu)});
        }
    }
    // These thirteen tokens, both ends included, are added outright and not drawn from a picker.
    if (boy.GirlName == GirlName::Zoru)
        for (int remark = 127; remark <= 139; ++remark)
            tokens.insert(remark);
    return tokens;
}

TEST_F(ShippedContent, IdsAreThoseTheGameCountsOn)
{
    ExpectNoGaps("Jobs", Universe::Jobs());
    ExpectNoGaps("Hobbies", Universe::Hobbies());
    ExpectNoGaps("Gifts", Universe::Gifts());
    ExpectNoGaps("Dates", Universe::Dates());
    ExpectNoGaps("Boys", Universe::Boys());
    ExpectNoGaps("Outfits_Mobile", Universe::Outfits);
    // Events are numbered from 0, unlike the other tables here.
    ExpectNoGaps("LTE_Events_Mobile", Universe::Events, 0);
    // Two full ranges are needed, ids 1 to 44, because WhyUnreachable accepts the second one at
    // the later love levels. More gifts than that are allowed.
    EXPECT_GE(Universe::Gifts().Count(), 2 * GiftsOnSale);
    EXPECT_EQ(Universe::Hobbies().Count(), 12);
    EXPECT_GE(Universe::Jobs().Count(), 10);
    EXPECT_EQ(Universe::Dates().Count(), 5);
    // Every character has his place in the roster, whether the rules name him or the tables alone.
    EXPECT_EQ(RosterSize(), Universe::Boys().Count());
    for (const BoyModel& boy : Universe::Boys())
        EXPECT_EQ(boy.GirlName, GirlNameOfId(boy.Id)) << boy.Name;
    for (const short task : BuiltInTasks)
        EXPECT_TRUE(Universe::Tasks.Contains(task)) << "LTE_Tasks lacks the id " << task;
    EXPECT_TRUE(Universe::Jobs()[1].UnlockHobby.empty()) << "The tutorial needs the first job";

    // These rows are tied to their ids, so moving one in the table would put another counter in
    // its place.
    const std::map<short, std::string> counters = {{1, "Money"},       {15, "Lifetime Earnings"}, {16, "TotalDates"},
                                                   {17, "TotalGifts"}, {18, "TotalTime"},         {19, "TotalHearts"}};
    for (const auto& [id, name] : counters)
        EXPECT_EQ(Universe::Resources()[id].Name, name);
    // Goes from the hobby to its resource and back, so the rule that turns a skill's id into a
    // hobby's id must agree with the table.
    for (const HobbyModel& hobby : Universe::Hobbies())
        EXPECT_EQ(HobbyIdOfSkill(hobby.Resource->Id), hobby.Id) << hobby.Name;
    for (const DateModel& date : Universe::Dates())
        EXPECT_EQ(date.DateType, DateTypeOfId(date.Id)) << date.Name;

    // These two are early-bird rewards.
    EXPECT_EQ(Universe::Boys()[Universe::Outfits[4].BoyId].Name, "Revuv");
    EXPECT_EQ(Universe::Boys()[Universe::Outfits[50].BoyId].Name, "Dado");

    for (const BoyModel& boy : Universe::Boys())
    {
        EXPECT_EQ(boy.GirlName, GirlNameOfId(boy.Id)) << boy.Name;
        // The store and the back-end grant these characters by name.
        if (boy.GirlType == GirlType::DLC || boy.GirlType == GirlType::LTE || boy.GirlType == GirlType::PES ||
            boy.GirlType == GirlType::MobileEdgeCase)
        {
            EXPECT_TRUE(ParseServerItem(boy.Name)) << boy.Name << " is no item the store knows";
        }
        // Find gives null for a character without a row, and the row's three links are tested only
        // once the row is there.
        const StatsModel* stats = Universe::Stats().Find(boy.Id);
        EXPECT_TRUE(stats && stats->FavouriteJob && stats->FavouriteGift && stats->FavouriteSkill)
            << boy.Name << " needs a Stats row whose job, gift and skill exist";
        // The expectation above does not stop the test, so the row is tested again before its age
        // is read.
        if (stats)
        {
            // The age is text in the table; one that can't be read as a number counts as 0 and
            // fails.
            EXPECT_GE(ParseNumber<int>(stats->Age).value_or(0), 18) << boy.Name << " must be a grown man";
        }
    }
}

// What sets one character apart on screen and in sound is in his block, and every block says where his dates stand.
TEST_F(ShippedContent, CharactersCarryTheirLooksAndVoices)
{
    // Reads the raw rows, where the third column names a setting, and asks the model whether it
    // knows that name. Short rows, empty cells and the heading "Key" are passed over.
    for (const Row& row : ReadTable(Open(Universe::UNIVERSE_DATA_BUNDLE_NAME)->LoadText("Boys").value()))
        EXPECT_TRUE(row.size() < 3 || row[2].empty() || row[2] == "Key" || BoyModel::KnowsSetting(row[2]))
            << row[0] << " has a setting that nothing reads: " << row[2];
    for (const BoyModel& boy : Universe::Boys())
    {
        EXPECT_TRUE(boy.DateOffsets) << boy.Name << " needs DateOffsets";
        // Black counts as a colour that was never given, so no character may choose it.
        EXPECT_NE(boy.TextColor, Color::Black()) << boy.Name << " needs a Color";
    }

    // Returns a copy of the model, which lives long enough for the field read in the same
    // expression.
    const auto boy = [](GirlName name) { return *MainUniverseModel(name); };
    EXPECT_EQ(Girl::GetIconColor(GirlName::Dado), Color::FromBytes(205, 121, 31));
    EXPECT_EQ(Girl::GetDateOffsets(CharacterNamed("Rirezed")), (std::array{-20, 60, 7, 65, 20}));
    // A name without a character gets the plain row of offsets 0 to 4.
    EXPECT_EQ(Girl::GetDateOffsets(GirlName::Unknown), (std::array{0, 1, 2, 3, 4}));
    EXPECT_EQ((std::array{boy(CharacterNamed("Rirezed")).PortraitOffset, boy(CharacterNamed("Albert")).PortraitOffset,
                          boy(GirlName::Dado).PortraitOffset}),
              (std::array{100.f, 61.f, 0.f}));
    // The first two values differ only in the flag, which takes the same character from full
    // volume to half.
    EXPECT_EQ((std::array{RomanceSound::VoiceVolumeFactor(CharacterNamed("Vudevo"), true),
                          RomanceSound::VoiceVolumeFactor(CharacterNamed("Vudevo"), false),
                          RomanceSound::VoiceVolumeFactor(GirlName::Dado, false),
                          RomanceSound::VoiceVolumeFactor(CharacterNamed("Zuv"), false)}),
              (std::array{1.f, 0.5f, 0.4f, 0.85f}));
    // With the short sounds chosen, only a character whose type always speaks in full is given his full voices.
    AnswerCastRequests();
    // The three answers show the full voices, the short sounds, and the package used when the
    // character is unknown.
    EXPECT_EQ((std::array{Voiceover::GetBundleName(CharacterNamed("Rur")), Voiceover::GetBundleName(GirlName::Dado),
                          Voiceover::GetBundleName(GirlName::Unknown)}),
              (std::array<std::string, 3>{"rur/full_va", "dado/audio", "zivi/audio"}));
    // Pins the type behind the full voices expected above: were it changed in the table, this line
    // would tell why that answer changed.
    EXPECT_EQ(boy(CharacterNamed("Rur")).GirlType, GirlType::MobileEdgeCase);
    EXPECT_EQ(boy(GirlName::Rizev).GirlType, GirlType::LTE);
    EXPECT_TRUE(boy(GirlName::Ruvo).ClipsByToken && !boy(GirlName::Zoru).ClipsByToken);
    EXPECT_TRUE(boy(CharacterNamed("Seth")).TakesGiftsFromStrangers &&
                !boy(CharacterNamed("Vudevo")).TakesGiftsFromStrangers);
    // An event's character says in his block which line tells how he is won.
    for (const char* name : {"Rirezed", "Mac", "Albert", "Dodadere"})
        EXPECT_TRUE(Translations::GetGirlRequirement(CharacterNamed(name)).starts_with("Complete the ")) << name;
}

// Last is excluded from each chapter. A chapter's first step needs a line unless it is the thanks,
// and a later number needs one only if IsInsideChapter accepts it, so gaps in the numbering are no
// failure.
TEST_F(ShippedContent, EveryStepOfTheGuideHasItsLine)
{
    // The thanks speak a line of their own choosing.
    for (const GuideStep::Chapter& chapter : GuideStep::Chapters)
        for (int step = chapter.First; step < chapter.Last; ++step)
            if ((step == chapter.First && step != GuideStep::Thanks) || GuideStep::IsInsideChapter(step))
            {
                EXPECT_TRUE(Universe::Localizations.Contains(fmt::format("ZIvi_{}", step))) << "ZIvi_" << step;
            }
}

TEST_F(ShippedContent, EveryLoveLevelCanBePassed)
{
    // Level 108 is left out because it is the end, with nothing beyond it to pass to.
    for (const BoyModel& boy : Universe::Boys())
        for (int love = 0; love < TopLove; ++love)
        {
            const auto& needs = boy.Level(love).Requirements;
            // Hearts are left out of the count, so a level that asks for hearts and three other
            // things still passes, while one that asks for hearts alone does not.
            const auto others = std::ranges::count_if(
                needs, [](const BoyModel::BoyRequirement& need) { return need.RequirementType != Kind::Heart; });
            EXPECT_TRUE(others >= 1 && others <= 3)
                << boy.Name << ", level " << love << " asks for " << others << " things besides hearts";
            for (std::size_t slot = 0; slot < needs.size(); ++slot)
                EXPECT_EQ(WhyUnreachable(boy, love, needs[slot]), "")
                    << boy.Name << ", level " << love << ", requirement " << slot;
        }
}

// The player is told he pays only where his money is taken: a line that names an amount or says that he paid belongs
// to a level whose requirements consume it.
TEST_F(ShippedContent, WordsOfPayingMatchWhatTheLevelTakes)
{
    // Both upgrade lines of a level are checked against that level's own requirements.
    for (const BoyModel& boy : Universe::Boys())
        for (int love = 0; love < LoveLevel::MaxLover; ++love)
            for (const int token : {boy.UpgradeToken(love), boy.UpgradeToken(love) + 1})
                EXPECT_EQ(CostNotTaken(boy, love, boy.Text.at(token)), "") << boy.Name << ", line " << token;

    for (const LocalizationToken& line : Universe::Localizations)
    {
        if (!line.Id.starts_with("ZIvi_") || (!NamedCost(line.English) && !SaysThePlayerPaid(line.English)))
            continue;
        // A guide line does not say which level it speaks of, so GuideLinesOfLevels must tell:
        // "ZIvi_11" is checked against Dado's level 0. A new guide line about paying needs an
        // entry there.
        const auto level = GuideLinesOfLevels.find(line.Id);
        ASSERT_NE(level, GuideLinesOfLevels.end()) << line.Id << " names a cost but belongs to no love level";
        // Stays null when the name in the map fits no character, which the assertion after the
        // loop catches before the pointer is used.
        const BoyModel* boy = nullptr;
        for (const BoyModel& each : Universe::Boys())
            boy = each.Name == level->second.first ? &each : boy;
        ASSERT_TRUE(boy) << line.Id;
        EXPECT_EQ(CostNotTaken(*boy, level->second.second, line.English), "") << line.Id;
    }
}

TEST_F(ShippedContent, EveryCharacterAndJobCanBeUnlocked)
{
    // The highest hobby id that the core characters so far have revealed. It grows as the loop
    // goes on, so the order of the characters in the table matters.
    short revealed = 0;
    for (const BoyModel& boy : Universe::Boys())
    {
        if (boy.GirlType == GirlType::LTE)
        {
            // A negative number means that no event brings him, and he could not be won at all.
            EXPECT_GE(boy.LowestEquivalentNewGirlEvent, 0) << "No event brings " << boy.Name;
        }
        if (boy.GirlType != GirlType::Core)
            continue;
        // He needs no hobby to be unlocked, but the hobbies he asks for still count for those
        // after him.
        if (boy.GirlName != GirlName::Dado)
        {
            ASSERT_TRUE(boy.UnlockHobby) << boy.Name << " needs an UnlockHobby that exists";
            // If those before him reveal hobbies up to 4, he may be unlocked by hobby 4 but not by
            // hobby 5, which the player has not seen yet.
            EXPECT_LE(boy.UnlockHobby->Id, revealed) << "Nobody before " << boy.Name << " reveals his hobby";
            EXPECT_LE(boy.HobbyLevel, boy.UnlockHobby->MaxLevel) << boy.Name;
        }
        // Raised only after his own check, because a hobby that he alone reveals can't be what
        // unlocks him.
        revealed = std::max(revealed, LastHobbyRevealedBy(boy));
    }
    // The ids run from 1 without gaps, so the last id equals the number of hobbies.
    EXPECT_EQ(revealed, Universe::Hobbies().Count()) << "No core character reveals the last hobby";

    // A job with a nonzero UnlockDLC leaves the inner loop at once. The hobbies and the levels are
    // two lists read side by side with one index.
    for (const JobModel& job : Universe::Jobs())
        for (std::size_t pair = 0; job.UnlockDLC == 0 && pair < job.UnlockHobby.size(); ++pair)
        {
            // The job stores the skill's id, so it is turned into a hobby's id first; a skill that
            // belongs to no hobby finds nothing and fails below.
            const HobbyModel* hobby =
                Universe::Hobbies().Find(static_cast<short>(HobbyIdOfSkill(job.UnlockHobby[pair])));
            EXPECT_TRUE(hobby && job.UnlockLevel[pair] <= hobby->MaxLevel) << job.Name << " can never be unlocked";
        }
}

// A timer of no length finishes at once, or never, depending on who divides by it.
TEST_F(ShippedContent, EveryTimerTakesTime)
{
    for (const JobModel& job : Universe::Jobs())
        for (std::size_t level = 0; level < job.States.size(); ++level)
            EXPECT_TRUE(job.States[level].TimeToComplete > 0 && job.States[level].CyclesToLevel > 0)
                << job.Name << ", level " << level;
    for (const HobbyModel& hobby : Universe::Hobbies())
        EXPECT_TRUE(hobby.InitialTime > 0 && hobby.IncreasePerLevel > 0) << hobby.Name;
    // The terms of a date depend on the love level, so it is asked at three levels, and it must
    // have terms at each.
    for (const DateModel& date : Universe::Dates())
        for (const int love : {LoveLevel::Adversary, LoveLevel::Awkward_Besties, LoveLevel::Lover})
            EXPECT_TRUE(date.StageAt(love) && date.StageAt(love)->Time > 0) << date.Name << " at love level " << love;
    for (const TaskData& task : Universe::Tasks)
        EXPECT_GT(task.Duration.count(), 0) << task.Name;
}

TEST_F(ShippedContent, AchievementsRiseWithinReach)
{
    using Type = AchievementModel::AchievementType;
    // Keeps the values met so far in each category, in table order, so that each tier can be
    // compared with the one before it.
    std::map<std::string, std::vector<double>> tiers;
    for (const AchievementModel& tier : Universe::Achievements)
    {
        SCOPED_TRACE(tier.Name);
        std::vector<double>& earlier = tiers[tier.Category];
        // Equal values fail too, since two tiers would then be earned at the same moment.
        EXPECT_TRUE(earlier.empty() || earlier.back() < tier.Value) << "Tiers are earned in order";
        // Tested before the tier is added, so the 32nd passes, having 31 before it, and the 33rd
        // fails.
        EXPECT_LT(earlier.size(), 32u) << "A category is saved in 32 bits";
        earlier.push_back(tier.Value);
        // The game passes over the first, and the second's title shares its translation key with a love level.
        EXPECT_TRUE(tier.Id != 73 && tier.Id != 240) << "The id is reserved";

        std::string icon = ReplaceAll(tier.Category, " ", "");
        // Without a known limit the highest value is the tier's own, and the comparison below
        // can't fail. The branches set a real limit for jobs, hobbies and love, and the number of
        // characters is the limit for TotalBoys.
        double highest = tier.Category == AchievementModel::TotalBoys ? Universe::Boys().Count() : tier.Value;
        if (tier.Requirement == Type::JobLevel)
        {
            icon = Universe::Jobs()[tier.Target].SpriteKey;
            // The target is the job's id, and its number of states is the highest level that may
            // be asked for.
            highest = static_cast<double>(Universe::Jobs()[tier.Target].States.size());
        }
        else if (tier.Requirement == Type::HobbyLevel)
        {
            icon = Universe::Hobbies()[tier.Target].SpriteKey;
            highest = Universe::Hobbies()[tier.Target].MaxLevel;
        }
        else if (tier.Requirement == Type::BoyLevel)
        {
            // The icon's name is the category without its spaces, followed by a 1.
            icon += "1";
            highest = TopLove;
        }
        EXPECT_LE(tier.Value, highest);
        ExpectAsset(tier.Name, "images/achievements", "achievements_" + icon);
    }
}

TEST_F(ShippedContent, EventsFollowEachOtherWithTheirTasksAndRewards)
{
    constexpr int LongestEventDays = 14;
    const DateTime firstStart = Universe::Events[0].StartTimeUTC;
    // Starts at the first event's own beginning, so that the first event passes the overlap check.
    DateTime lastEnd = firstStart;
    for (const EventData& event : Universe::Events)
    {
        const std::string row = fmt::format("Event {} ({})", event.EventID, event.Name);
        SCOPED_TRACE(row);
        // An event may begin at the very moment the one before it ends. The table must be in order
        // of time for this to hold.
        EXPECT_TRUE(event.StartTimeUTC >= lastEnd) << "It overlaps the event before";
        lastEnd = event.EndTimeUTC;
        // The panel and the daily tasks count whole days, and disagree on a partial last one.
        const double days = (event.EndTimeUTC - event.StartTimeUTC).TotalDays();
        EXPECT_TRUE(event.StartTimeUTC == event.StartTimeUTC.Date() && days == std::floor(days) && days >= 1 &&
                    days <= LongestEventDays)
            << "It runs from " << event.StartTimeUTC.ToIso() << " to " << event.EndTimeUTC.ToIso();
        for (const short task : event.TaskIDs)
            EXPECT_TRUE(Universe::Tasks.Contains(task)) << "LTE_Tasks lacks the id " << task;
        EXPECT_TRUE(Universe::Boys().Contains(event.RewardBoyID));
        // These two reward types give no outfit by themselves, so no outfit is looked for.
        if (event.RewardType != EventRewardType::ExclusivePinup && event.RewardType != EventRewardType::NewGirl)
        {
            // For AllOutfits any outfit of his is enough; otherwise the outfit's sprite key must
            // stand for the same reward type.
            const auto given = [&event](const OutfitModel& outfit) {
                return outfit.BoyId == event.RewardBoyID && (event.RewardType == EventRewardType::AllOutfits ||
                                                             RewardTypeOfOutfit(outfit.SpriteKey) == event.RewardType);
            };
            EXPECT_TRUE(std::ranges::any_of(Universe::Outfits, given)) << "Its reward character has no such outfit";
        }
        // Buying an event's character instead marks this event and the next as won, and gives his outfits.
        if (event.RewardType == EventRewardType::NewGirl && Universe::Boys().Contains(event.RewardBoyID))
        {
            const BoyModel& boy = Universe::Boys()[event.RewardBoyID];
            // The last three characters of the picture's name are cut off, and what is left must
            // name the character: a name of eight characters is judged by its first five.
            EXPECT_EQ(Utilities::GetGirlFromString(event.PathName.substr(0, event.PathName.size() - 3)), boy.GirlName)
                << "The picture " << event.PathName << " does not name " << boy.Name;
            // The last event has no successor and passes; otherwise the next id must give the same
            // character's outfits.
            const EventData* next = Universe::Events.Find(static_cast<short>(event.EventID + 1));
            EXPECT_TRUE(!next ||
                        (next->RewardType == EventRewardType::AllOutfits && next->RewardBoyID == event.RewardBoyID))
                << "The next event does not give " << boy.Name << "'s outfits";
        }
        ExpectAsset(row, "lte_data/" + event.AssetBundleName, event.RewardSpriteName);
        if (event.RewardType == EventRewardType::ExclusivePinup)
            ExpectAsset(row, "lte_data/" + event.AssetBundleName, event.PathName);
        // With 10 tokens at 5 each, finishing the event must cost 50 or more.
        EXPECT_GE(event.FinishCost, event.TokenRequirement * event.CostPerToken)
            << "Buying it is cheaper than its tokens";
        // An event of seven days may ask for seven tokens at most.
        EXPECT_LE(event.TokenRequirement, static_cast<int>(days)) << "It asks for more tokens than it has days";
    }
    // Compares year numbers only, from the first start to the last end.
    EXPECT_GE(lastEnd.Year() - firstStart.Year(), 10) << "The calendar ends in " << lastEnd.Year();

    // The first year has no reruns of a title.
    std::set<std::string> titles;
    // The titles are collected only for events that start within 365 days of the first, as the
    // test of the date comes before the insertion. Later events may repeat a title freely.
    for (const EventData& event : Universe::Events)
        EXPECT_TRUE(event.StartTimeUTC >= firstStart.AddDays(365) || titles.insert(event.Name).second)
            << event.Name << " comes twice in the first year";
}

TEST_F(ShippedContent, EveryLineIsWrittenAndVoiced)
{
    for (const BoyModel& boy : Universe::Boys())
    {
        const std::string folder = ToLower(boy.Name);
        // Characters of the DLC type keep their numbered clips in "/audio", the others in
        // "/full_va".
        const std::string numberedClips = folder + (boy.GirlType == GirlType::DLC ? "/audio" : "/full_va");
        for (const int token : TokensOf(boy))
        {
            const std::string row = fmt::format("{}, line {}", boy.Name, token);
            // Reading with at() means that a token without any text ends the test, while one with
            // empty text is reported and the loop goes on.
            EXPECT_NE(boy.Text.at(token), "") << row;
            // Clips are named by three digits, so token 7 asks for "007".
            ExpectVoice(row, numberedClips, fmt::format("{:03}", token));
            // Core characters need a second recording of the same line, found by its voice id and
            // not by its number.
            if (boy.GirlType == GirlType::Core)
                ExpectVoice(row, folder + "/audio", boy.VoiceId.at(token));
        }
        for (const char* scene : {"_StoryIntro1", "_Friendship", "_Kiss", "_Human_Transform", "_Love"})
            EXPECT_TRUE(Universe::Localizations.Contains(boy.Name + scene)) << boy.Name << scene << " is missing";
    }
    EXPECT_TRUE(Universe::Localizations.Contains("Dado_Story2Intro1"));

    // The steps are listed by the endings of their ids, so "10" stands for "ZIvi_10" and "Thanks"
    // for "ZIvi_Thanks". A step added to the guide is checked for its voice only once it is listed
    // here.
    for (const std::string& step : Split(
             "0 1 2 3 10 11 20 21 22 30 31 32 40 41 42 50 52 53 54 55 90 91 92 93 94 95 120 121 122 130 140 500 Thanks",
             ' '))
    {
        const LocalizationToken* line = Universe::Localizations.Find("ZIvi_" + step);
        ASSERT_TRUE(line) << "The guide lacks ZIvi_" << step;
        // The same line is recorded in two packages under different names: by its AudioId in the
        // first and by its own id in the second.
        ExpectVoice(line->Id, "zivi/audio", line->AudioId);
        ExpectVoice(line->Id, "zivi/full_va", line->Id);
    }
}

// Every event's special tab sells the starter pack that its data names, and its finish pack when it names one, so the
// catalogue that ships with the game must hold each: a pack it lacks shows no price and takes no taps.
TEST_F(ShippedContent, EveryEventsPacksAreInTheCatalogue)
{
    // A missing file is read as empty text, so that it ends in the assertion below like a
    // catalogue that can't be parsed.
    const auto catalogue =
        Wire::FromJson<std::vector<CatalogItem>>(Resources::LoadText("backend/catalog.json").value_or(""));
    ASSERT_TRUE(catalogue);
    // The dot belongs to the comparison, so an item counts only when the pack's name is the whole
    // of its last part: "a.starter" sells "starter", but "a.bigstarter" does not.
    const auto sold = [&](const std::string& ending) {
        return std::ranges::any_of(*catalogue,
                                   [&](const CatalogItem& item) { return item.ItemID.ends_with("." + ending); });
    };
    const std::vector<PesData> events = ShippedEvents();
    for (const PesData& data : events)
    {
        EXPECT_FALSE(data.starterpackItemId.empty()) << data.id << " names no starter pack";
        // An empty name passes here, which lets an event go without a finish pack; the starter
        // pack has already been checked for that above.
        for (const std::string& pack : {data.starterpackItemId, data.finishpackItemId})
            EXPECT_TRUE(pack.empty() || sold(pack)) << data.id << "'s " << pack << " is not sold";
    }
    // With no events the loop would check nothing and pass, so at least one is demanded.
    EXPECT_GT(events.size(), 0U);
}

} // namespace
} // namespace heartwick
