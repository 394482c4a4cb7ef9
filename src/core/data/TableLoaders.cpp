/*
 * Reads a package's tables into the universe being filled and into the statics of Universe that
 * the whole game shares. Open gives the rows, the ForEach functions walk them below the header,
 * and Attempt turns an exception into a log line, so that one bad row or group doesn't stop the
 * rest. Inside the walk a row becomes a model through Build, Insert or one of the TableRequests,
 * or is appended to a plain list. The order of the tables matters, since models look up rows of
 * earlier tables by name while they are built.
 */
#include "core/data/TableLoaders.h"

#include "core/data/EventData.h"
#include "core/data/GiftModel.h"
#include "core/data/GirlName.h"
#include "core/data/HobbyModel.h"
#include "core/data/JobModel.h"
#include "core/data/LocalizationToken.h"
#include "core/data/OutfitModel.h"
#include "core/data/ResourceModel.h"
#include "core/data/StatsModel.h"
#include "core/data/TableRequests.h"
#include "core/data/TaskData.h"
#include "core/data/TutorialStep.h"
#include "core/data/UniverseRules.h"

namespace heartwick::TableLoaders
{
namespace
{

// Where the id stands in the grouped tables and in the two event tables.
constexpr std::size_t IdCell = 1;

// A missing table is logged and then read as empty text, which has no rows, so callers simply walk
// nothing.
Table Open(const Package& package, std::string_view name)
{
    const std::optional<std::string> text = package.LoadText(name);
    if (!text)
        Log::Error("The table {} is missing from {}.", name, package.Name());
    return ReadTable(text.value_or(""));
}

// The result is a view, so the table must outlive it. An empty table has no header to skip, and a
// subspan from 1 would lie outside it.
Rows BelowHeader(const Table& table)
{
    return Rows(table).subspan(table.empty() ? 0 : 1);
}

// A row too short to reach the cell counts as blank there, so any index may be asked for.
bool IsBlank(const Row& row, std::size_t cell)
{
    return cell >= row.size() || row[cell].empty();
}

// Some tables begin with the id, and have the name next.
const std::string& NameOf(const Row& row)
{
    // A row that begins "7", "Rose" is reported as Rose; one that begins "Rose", "7" is too,
    // because its first cell is no number.
    return row.size() > 1 && ParseNumber<int>(row[0]) ? row[1] : row[0];
}

// The row serves only to name the culprit in the log. Whatever read stored before it threw stays
// stored.
void Attempt(const Row& row, const std::function<void()>& read)
{
    try
    {
        read();
    }
    catch (const std::exception& error)
    {
        Log::Error("{} did not load correctly: {}", NameOf(row), error.what());
    }
}

// The callback gets the table's own rows, not copies; ReadTutorial depends on that when it
// compares addresses.
void ForEachRow(const Table& table, const std::function<void(const Row&)>& read)
{
    for (const Row& row : BelowHeader(table))
        Attempt(row, [&] { read(row); });
}

// In some tables the rows without a first cell are remarks on the row above.
void ForEachNamedRow(const Table& table, const std::function<void(const Row&)>& read)
{
    ForEachRow(table, [&](const Row& row) {
        // A row skipped here leaves no line in the log.
        if (!IsBlank(row, 0))
            read(row);
    });
}

// An exception costs the whole group, and is logged under the group's first row. GroupRows makes
// no empty group, so front() has a row to return.
void ForEachGroup(const Table& table, const std::function<void(Rows)>& read)
{
    for (const Rows rows : GroupRows(table))
        Attempt(rows.front(), [&] { read(rows); });
}

void LogCount(std::size_t count, std::string_view what)
{
    Log::Info("Loaded {} {} from .csv", count, what);
}

void LoadResources(const Package& package, UniverseData& universe)
{
    ForEachRow(Open(package, "Resources"), [&](const Row& row) {
        // Build returns null for a row that its model turned down, and then there is no name to
        // store either.
        if (const auto resource = Build(universe.Resources, row))
            Insert(universe.StringToResource, resource->Name, resource);
    });
    LogCount(universe.Resources.Count(), "resources");
}

void LoadLocalizations(const Package& package)
{
    ForEachRow(Open(package, "Localizations"), [](const Row& row) {
        // A row without an id is dropped, as there is no key to store it under. The registry is
        // shared by the whole game, so an id used twice is logged and the first text stays.
        if (const auto token = std::make_shared<LocalizationToken>(row); !token->Id.empty())
            Insert(Universe::Localizations, token->Id, token);
    });
}

// A character's id gives his place in the roster, which is sized and walked up to the highest one.
void CheckCharacterId(const Row& first)
{
    // Read as 64 bits, so that an id too big for a short is still reported as out of range. A cell
    // that holds no number passes this check and is left to whoever reads the block next.
    const std::optional<std::int64_t> id = ParseNumber<std::int64_t>(Cell(first, IdCell));
    if (id && (*id < 1 || *id > LastCharacterId))
        throw TableError(fmt::format("his id in Boys, {}, is not between 1 and {}", *id, LastCharacterId));
}

// In this order, because later rows name the resources, hobbies, jobs and gifts of earlier ones.
void LoadPlayableContent(const Package& package, UniverseData& universe)
{
    // Kept in a variable because each gift is built from the header row as well as its own.
    // front() is only reached from inside the walk, which an empty table never enters.
    const Table gifts = Open(package, "Gifts");
    ForEachRow(gifts, [&](const Row& row) { Build(universe.Gifts, row, gifts.front()); });

    ForEachRow(Open(package, "Hobbies"), [&](const Row& row) { Build(universe.Hobbies, universe, row); });
    LogCount(universe.Hobbies.Count(), "hobbies");

    ForEachRow(Open(package, "Dates"), [&](const Row& row) { TableRequests::ReadDate(row, universe); });
    LogCount(universe.Dates.Count(), "dates");

    // A job spreads over several rows, so the whole group makes one model.
    ForEachGroup(Open(package, "Jobs"), [&](Rows rows) { Build(universe.Jobs, universe, rows); });
    LogCount(universe.Jobs.Count(), "jobs");

    // A card looks up its job, gift and skill while it is built. Read any earlier, it would keep
    // null for them.
    ForEachRow(Open(package, "Stats"), [&](const Row& row) { Build(universe.Stats, universe, row); });
    LogCount(universe.Stats.Count(), "stats");

    ForEachGroup(Open(package, "Boys"), [&](Rows rows) {
        // Throwing here skips ReadBoy, so a character whose id is out of range stores nothing.
        CheckCharacterId(rows.front());
        TableRequests::ReadBoy(package, rows, universe);
    });
    LogCount(universe.Boys.Count(), "boys");
}

void LoadCellphone(const Package& package, UniverseData& universe)
{
    ForEachNamedRow(Open(package, "Cellphone"),
                    [&](const Row& row) { TableRequests::ReadContact(package, row, universe); });
    LogCount(universe.CellphoneGirls.Count(), "cellphone characters");
}

void LoadOutfits(const Package& package)
{
    constexpr std::size_t TypeCell = 6;
    ForEachRow(Open(package, "Outfits_Mobile"), [](const Row& row) {
        // The type is noted before the model is built, so a row that Build then refuses can still
        // add its type. The count keeps out duplicates and leaves the types in order of first
        // appearance.
        if (row.size() > TypeCell && std::ranges::count(Universe::OutfitTypes, row[TypeCell]) == 0)
            Universe::OutfitTypes.push_back(row[TypeCell]);
        Build(Universe::Outfits, row);
    });
    LogCount(Universe::Outfits.Count(), "oufits");
}

void LoadAchievements(const Package& package)
{
    ForEachNamedRow(Open(package, "Achievements"), [](const Row& row) { TableRequests::ReadAchievement(row); });
    LogCount(Universe::Achievements.Count(), "achievements");
}

} // namespace

// Tasks and events are keyed by their cell, not by their model: 0 is an id like any other there.
void LoadEventTables(const Package& package)
{
    ForEachRow(Open(package, "LTE_Tasks"), [](const Row& row) {
        const short id = NumberCell<short>(row, IdCell);
        Insert(Universe::Tasks, id, std::make_shared<TaskData>(row));
    });
    ForEachNamedRow(Open(package, "LTE_Events_Mobile"), [](const Row& row) {
        const short id = NumberCell<short>(row, IdCell);
        // Insert throws on a taken id, so Validate runs only on an event that has been stored.
        Insert(Universe::Events, id, std::make_shared<EventData>(row)).Validate();
    });
}

// Every character of the main universe takes his place in the roster before any table names him.
void EnrolCharacters(const Package& package)
{
    // Held in a variable because the groups are views into its rows and the loop needs them to
    // stay alive.
    const Table boys = Open(package, "Boys");
    for (const Rows rows : GroupRows(boys))
    {
        const Row& first = rows.front();
        // One whom the rules name is refused here, since he has his place already, and so is one beyond the last id,
        // whom the Boys table reports.
        if (const auto id = first.size() > IdCell ? ParseNumber<int>(first[IdCell]) : std::nullopt)
            EnrolCharacter(first[0], *id);
    }
}

void LoadMainTables(const Package& package, UniverseData& universe)
{
    LoadResources(package, universe);
    LoadLocalizations(package);
    EnrolCharacters(package);
    LoadPlayableContent(package, universe);
    LoadCellphone(package, universe);
    LoadOutfits(package);
    LoadAchievements(package);
    // Credits and platform achievements are replaced as a whole, so a missing table leaves them
    // empty.
    Universe::Credits = ReadCredits(Open(package, "Credits"));
    Universe::PlatformAchievements = ReadPlatformAchievements(Open(package, "PlatformAchievements"));
    // The rules are laid over their present values instead: one that the table leaves out, or
    // whose row fails, stays as it was.
    ReadUniverseRules(Open(package, "UniverseRules"), Universe::MainRules, Universe::EventRules);
}

void LoadPesTables(const Package& package, UniverseData& universe)
{
    LoadResources(package, universe);
    LoadPlayableContent(package, universe);

    // The goals are shared, not part of the universe passed in. Those of an earlier load must go
    // first, or their ids would count as taken. The tutorial and the introductions are replaced by
    // assignment.
    Universe::Goals.Clear();
    ForEachRow(Open(package, "Goals"), [&](const Row& row) { TableRequests::ReadGoal(row, universe); });
    LogCount(Universe::Goals.Count(), "goals");

    Universe::PesTutorial = ReadTutorial(Open(package, "Tutorial"));
    LogCount(Universe::PesTutorial.size(), "lines");

    Universe::ModernIntros = ReadIntros(Open(package, "Intros"));
    LogCount(Universe::ModernIntros.size(), "ModernIntros");
}

// Returns views into the table, which must outlive them.
std::vector<Rows> GroupRows(const Table& table)
{
    std::vector<Rows> groups;
    // Id cells of 4, blank, blank, 9 below the header give two groups, of three rows and of one.
    // Each pass moves on by the size of the group just added, which is at least 1, so the loop
    // ends.
    for (Rows rest = BelowHeader(table); !rest.empty(); rest = rest.subspan(groups.back().size()))
    {
        // The search starts at the second row, since the first belongs to this group whatever its
        // id cell holds. A blank id directly below the header therefore starts a group too.
        const auto next =
            std::find_if(rest.begin() + 1, rest.end(), [](const Row& row) { return !IsBlank(row, IdCell); });
        groups.emplace_back(rest.begin(), next);
    }
    return groups;
}

std::vector<PlatformAchievementModel> ReadPlatformAchievements(const Table& table)
{
    constexpr std::size_t Cells = 4;
    std::vector<PlatformAchievementModel> achievements;
    ForEachNamedRow(table, [&](const Row& row) {
        // The cells are indexed directly below, so a short row has to be refused first. Cells past
        // the fourth are ignored.
        if (row.size() < Cells)
            throw TableError(fmt::format("it has {} cells, not {}", row.size(), Cells));
        achievements.push_back({row[0], row[1], row[2], row[3]});
    });
    return achievements;
}

void ReadUniverseRules(const Table& table, UniverseRules& main, UniverseRules& event)
{
    using Member =
        std::variant<bool UniverseRules::*, int UniverseRules::*, float UniverseRules::*, std::string UniverseRules::*>;
    // From the name in the table to the member that it sets. The member's type decides how the
    // cells are read, and a rule without an entry here has its row refused.
    static const std::map<std::string, Member, std::less<>> members{
        {"HasGuide", &UniverseRules::HasGuide},
        {"HasAchievements", &UniverseRules::HasAchievements},
        {"HasAlbum", &UniverseRules::HasAlbum},
        {"HasVoices", &UniverseRules::HasVoices},
        {"HasOwnLines", &UniverseRules::HasOwnLines},
        {"GrowsWithLove", &UniverseRules::GrowsWithLove},
        {"HasMoods", &UniverseRules::HasMoods},
        {"StrangersGiveGifts", &UniverseRules::StrangersGiveGifts},
        {"GiftsInSets", &UniverseRules::GiftsInSets},
        {"AdsFillDiamondBar", &UniverseRules::AdsFillDiamondBar},
        {"EventAds", &UniverseRules::EventAds},
        {"ReportsEarnings", &UniverseRules::ReportsEarnings},
        {"HasTimedEvents", &UniverseRules::HasTimedEvents},
        {"HasPhone", &UniverseRules::HasPhone},
        {"HasPinups", &UniverseRules::HasPinups},
        {"ShowsStoryPictures", &UniverseRules::ShowsStoryPictures},
        {"ReportsProgress", &UniverseRules::ReportsProgress},
        {"ShowsEventPopups", &UniverseRules::ShowsEventPopups},
        {"TimedBoostsCountAway", &UniverseRules::TimedBoostsCountAway},
        {"FixedPermanentBoosts", &UniverseRules::FixedPermanentBoosts},
        {"WearsEventOutfits", &UniverseRules::WearsEventOutfits},
        {"AlwaysIntroduces", &UniverseRules::AlwaysIntroduces},
        {"LevelsPayCurrency", &UniverseRules::LevelsPayCurrency},
        {"KeepsClothing", &UniverseRules::KeepsClothing},
        {"PaysInEventCurrency", &UniverseRules::PaysInEventCurrency},
        {"EventStoreLook", &UniverseRules::EventStoreLook},
        {"SellsMainBundles", &UniverseRules::SellsMainBundles},
        {"SellsTimedBoosts", &UniverseRules::SellsTimedBoosts},
        {"WarnsAboveMultiplier", &UniverseRules::WarnsAboveMultiplier},
        {"AlternatePrices", &UniverseRules::AlternatePrices},
        {"LowestShownLove", &UniverseRules::LowestShownLove},
        {"TopLoveLevel", &UniverseRules::TopLoveLevel},
        {"DateLoveLevel", &UniverseRules::DateLoveLevel},
        {"GildMultiplier", &UniverseRules::GildMultiplier},
        {"GildCost", &UniverseRules::GildCost},
        {"TalkCooldownFactor", &UniverseRules::TalkCooldownFactor},
        {"SecondsPerPassiveHeart", &UniverseRules::SecondsPerPassiveHeart},
    };
    // Each character keeps a list of every love level up to the top one, made as the tables load.
    static const std::map<std::string, std::pair<int, int>, std::less<>> limits{{"TopLoveLevel", {1, 1000}}};
    constexpr std::size_t Cells = 3;
    ForEachNamedRow(table, [&](const Row& row) {
        const auto member = members.find(row[0]);
        if (member == members.end())
            throw TableError("no rule has that name");
        if (row.size() < Cells)
            throw TableError(fmt::format("it has {} cells, not {}", row.size(), Cells));
        // Both columns are read before either is kept, so that a row that can't be read leaves both as they were.
        UniverseRules readMain = main;
        UniverseRules readEvent = event;
        // Both cells go through the same member. With "TopLoveLevel", "9", "1001" the first cell
        // is accepted into readMain and the second throws, so neither set of rules changes.
        for (const auto& [rules, cell] : {std::pair{&readMain, row[1]}, std::pair{&readEvent, row[2]}})
            std::visit(
                [&](auto field) {
                    using Value = std::remove_reference_t<decltype(rules->*field)>;
                    // The branch is chosen by the member's type at compile time: text is kept as
                    // it stands, a bool must be spelled out, and an int or float is parsed.
                    if constexpr (std::is_same_v<Value, std::string>)
                        rules->*field = cell;
                    else if constexpr (std::is_same_v<Value, bool>)
                    {
                        // Case counts: "True" is refused, not taken for false.
                        if (cell != "true" && cell != "false")
                            throw TableError(fmt::format("{} is neither true nor false", cell));
                        rules->*field = cell == "true";
                    }
                    else if (const std::optional<Value> number = ParseNumber<Value>(cell))
                    {
                        // Only the rules listed in limits are bounded, and both ends are allowed:
                        // 1 and 1000 pass, 0 and 1001 throw.
                        if (const auto limit = limits.find(row[0]);
                            limit != limits.end() && (*number < limit->second.first || *number > limit->second.second))
                            throw TableError(fmt::format("{} is not between {} and {}", cell, limit->second.first,
                                                         limit->second.second));
                        rules->*field = *number;
                    }
                    else
                        throw TableError(fmt::format("{} is not a number", cell));
                },
                member->second);
        main = readMain;
        event = readEvent;
    });
}

std::vector<CreditsModel> ReadCredits(const Table& table)
{
    enum Column : std::size_t
    {
        Category,
        Name,
        Picture,
        Platforms
    };
    std::vector<CreditsModel> sections;
    // Carried from row to row. It is false before the first heading and after a heading for
    // another platform, so the names below such a heading are dropped.
    bool sectionIsOpen = false;
    ForEachRow(table, [&](const Row& row) {
        // A heading has a category, a name and platforms. Platforms is the last of the four cells,
        // so a row that has it also has a Picture cell to index, if perhaps an empty one.
        if (!IsBlank(row, Category) && !IsBlank(row, Name) && !IsBlank(row, Platforms))
        {
            sectionIsOpen = Universe::IsCorrectPlatform(row[Platforms]);
            if (sectionIsOpen)
                sections.push_back({.Category = row[Category], .Sprite = row[Picture]});
        }
        // The heading itself comes through here too, because its Name cell holds the section's
        // first name. A heading with the name A and a row below it with only the name B give one
        // section with A and B. The flag is true only once a section has been added, so back() has
        // something to return.
        if (sectionIsOpen)
            sections.back().Names.push_back(ReplaceAll(Cell(row, Name), "\\n", "\n"));
    });
    return sections;
}

std::vector<TutorialStep> ReadTutorial(const Table& table)
{
    enum Column : std::size_t
    {
        Stem,
        Step,
        Flag,
        ButtonLabel,
        English
    };
    std::vector<TutorialStep> steps;
    ForEachRow(table, [&](const Row& row) {
        // English is the last column, so this check also covers the direct indexing of the cells
        // before it.
        const std::string& english = Cell(row, English);
        std::string translationId = row[Stem] + "_" + row[Step];
        // Only the table's last row gets its button label in the id: stem "Intro" and step "3"
        // make "Intro_3", but with the label "Go" on the last row they make "Intro_3_Go".
        // Comparing texts instead of addresses could match an equal row higher up.
        if (&row == &table.back())
            translationId += "_" + row[ButtonLabel];
        steps.push_back(
            {NumberCell<int>(row, Step), row[Flag], row[ButtonLabel], LocalizationContext(english, translationId)});
    });
    return steps;
}

std::map<std::string, std::vector<IntroData>> ReadIntros(const Table& table)
{
    enum Column : std::size_t
    {
        PageName,
        English,
        Speaker,
        Data
    };
    std::map<std::string, std::vector<IntroData>> intros;
    // The introduction that the latest accepted page belongs to; it holds nothing until the first
    // one.
    std::optional<std::string> openKey;
    // Rows with an empty name are skipped, so the size() - 1 below can't wrap round.
    ForEachNamedRow(table, [&](const Row& row) {
        // Data is the last column, so a row that has it has the other cells as well.
        const std::string& data = Cell(row, Data);
        // A page is named after its introduction, with one character to number it.
        const std::string key = row[PageName].substr(0, row[PageName].size() - 1);
        // The pages of one introduction must stand together. Alpha1, Alpha2, Beta1, Alpha3 give
        // Alpha two pages and Beta one, and then Alpha3 throws, because Alpha exists but is no
        // longer the open key. Without this check its page would be added to the earlier ones.
        if (key != openKey && intros.contains(key))
            throw TableError(key + " is already taken");
        openKey = key;
        intros[key].push_back({.English = row[English], .CharacterSpeaking = row[Speaker], .Data = data});
    });
    return intros;
}

} // namespace heartwick::TableLoaders
