/*
 * Feeds small tables, written as text or packed into a zip in memory, to ReadTable and
 * TableLoaders, and checks the models that come out. A faulty row must not stop a load, so several
 * tests look at both sides: what was loaded, and what the ErrorLog holds afterwards. Tables whose
 * models are built elsewhere leave the loaders through TableRequests, which the FeatureTables
 * fixture answers by writing down each row it is handed.
 */
#include "core/data/Balance.h"
#include "core/data/GiftModel.h"
#include "core/data/GirlName.h"
#include "core/data/TableLoaders.h"
#include "core/data/TableRequests.h"
#include "core/data/TutorialStep.h"
#include "core/data/UniverseRules.h"
#include "support/Headless.h"
#include "support/Zip.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

using Texts = std::vector<std::string>;

// Stands in for the features that build the models of their own tables, noting the first cell of each row, and the
// size of each character's block, in the order in which they come. A row named "Bad" is refused.
class FeatureTables : public testing::Test
{
protected:
    // The answers hold a pointer to the fixture and write to it during a load. A character comes
    // as a block of rows, so its size is noted as well: "Boys Dado 2" means that his second row
    // came along.
    FeatureTables()
    {
        TableRequests::ReadDate.Answer([this](const Row& row, UniverseData&) { Take("Dates", row); });
        TableRequests::ReadBoy.Answer([this](const Package&, Rows rows, UniverseData&) {
            Take("Boys", rows.front(), " " + std::to_string(rows.size()));
        });
        TableRequests::ReadContact.Answer(
            [this](const Package&, const Row& row, UniverseData&) { Take("Cellphone", row); });
        TableRequests::ReadAchievement.Answer([this](const Row& row) { Take("Achievements", row); });
        TableRequests::ReadGoal.Answer([this](const Row& row, const UniverseData&) { Take("Goals", row); });
    }

    void Take(const std::string& table, const Row& row, const std::string& detail = "")
    {
        // Refuses before anything is noted, so a refused row leaves no entry in handed. The loader
        // puts the text of the exception behind the name of the row in its report.
        if (row.at(0) == "Bad")
            throw TableError("the feature refuses it");
        handed.push_back(table + " " + row[0] + detail);
    }

    // One list for all tables, so a single comparison also proves the order in which the tables
    // are loaded.
    Texts handed;
};

TEST(Table, KeepsCellsAsWrittenAndEndsAtTheFirstEmptyLine)
{
    // Cells are parted by backticks and a row ends at \r\n, \n or a lone \r. "a``b`" has four
    // cells, since the trailing backtick opens an empty one. The line with one space is not empty
    // and becomes a row, while quotes and commas are ordinary text.
    EXPECT_EQ(ReadTable("Head\r\na``b`\r \n\"x\", y\n\nignored"),
              (Table{{"Head"}, {"a", "", "b", ""}, {" "}, {"\"x\", y"}}));
    EXPECT_EQ(ReadTable("no line end"), Table{{"no line end"}});
    EXPECT_TRUE(ReadTable("").empty());
}

TEST(Table, RowsWithoutAnIdContinueTheEntityAbove)
{
    // The header belongs to no group. "a1`" has an empty id and "a2" has no id cell at all, and
    // both continue A, which makes groups of three and two rows.
    const Table table = ReadTable("Name`Id\nA`1\na1`\na2\nB`2\nb1`\n");
    const std::vector<Rows> groups = TableLoaders::GroupRows(table);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].size(), 3);
    EXPECT_EQ(groups[1].back(), (Row{"b1", ""}));
}

TEST(Table, PlatformLists)
{
    // Entries are matched in any case but not trimmed: in "ios, android" the second entry starts
    // with a space and fits nothing. An empty list matches no platform.
    const std::pair<const char*, bool> cases[] = {
        {"ALL", true}, {"ios,Android", true}, {"ios, android", false}, {"ios", false}, {"", false}};
    for (const auto& [list, matches] : cases)
        EXPECT_EQ(Universe::IsCorrectPlatform(list), matches) << list;
}

TEST(Table, CreditsKeepTheSectionsOfThisPlatform)
{
    // A row with an empty first cell continues the section above it and shares its fate: Cal goes
    // with Port, which is for another platform. The \\n in Ben's cell is a backslash and an n in
    // the table, and becomes a real line break in the name.
    const auto sections = TableLoaders::ReadCredits(
        ReadTable("Head\nArt`Ann`brush`all\n`Ben\\nJr``\nPort`Bo``ios\n`Cal``\nCode`Dee``all\n"));
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].Sprite, "brush");
    EXPECT_EQ(sections[0].Names, (Texts{"Ann", "Ben\nJr"}));
    EXPECT_EQ(sections[1].Category, "Code");
    EXPECT_EQ(sections[1].Names, Texts{"Dee"});
}

TEST(Table, OnlyTheLastTutorialStepHasItsButtonInItsTranslationId)
{
    const auto steps = TableLoaders::ReadTutorial(ReadTable("Head\nZivi`1`intro`Next`Hello\nZivi`2``Done`Bye\n"));
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps[0].tutorialFlag, "intro");
    EXPECT_EQ(steps[0].localizationText.Id(), "Zivi_1");
    // The button's text is part of this id, so a new wording of Done would also change the key of
    // its translation. The first step has a button too, Next, but its id stays Zivi_1.
    EXPECT_EQ(steps[1].localizationText.Id(), "Zivi_2_Done");
    EXPECT_EQ(steps[1].localizationText.English(), "Bye");
}

TEST(Table, IntroPagesAreGroupedByTheirName)
{
    // The number at the end of the first cell is cut off to get the name: Dado1 and Dado2 become
    // two pages of Dado, in the order of their rows.
    auto intros = TableLoaders::ReadIntros(ReadTable("Head\nDado1`Hi`Dado`a\nDado2`Ho`You`b\nRevuv1`Hey`Revuv`c\n"));
    ASSERT_EQ(intros["Dado"].size(), 2);
    EXPECT_EQ(intros["Dado"][1].English, "Ho");
    EXPECT_EQ(intros["Dado"][1].CharacterSpeaking, "You");
    ASSERT_EQ(intros["Revuv"].size(), 1);
    EXPECT_EQ(intros["Revuv"][0].Data, "c");
}

TEST(Table, UniverseRulesHaveAColumnForTheMainGameAndOneForEvents)
{
    const ErrorLog log;
    UniverseRules main;
    UniverseRules event;
    // Both columns of a row are read before either is stored. "many`9" must not set the event to
    // 9, and "50`2000000000" must not set the main game to 50.
    TableLoaders::ReadUniverseRules(ReadTable("Name`Main`Event\n"
                                              "HasGuide`true`false\n"
                                              "GildCost`10`3\n"
                                              "TalkCooldownFactor`1`0.5\n"
                                              "AlternatePrices``pes\n"
                                              "StrangersGiveGifts`no`yes\n"
                                              "Wings`true`false\n"
                                              "TopLoveLevel`many`9\n"
                                              "TopLoveLevel`50`2000000000\n"
                                              "HasPhone`true\n"),
                                    main, event);
    EXPECT_TRUE(main.HasGuide);
    EXPECT_FALSE(event.HasGuide);
    EXPECT_EQ((std::array{main.GildCost, event.GildCost}), (std::array{10, 3}));
    // 0.5 has an exact float value, so plain equality will do.
    EXPECT_EQ(event.TalkCooldownFactor, 0.5f);
    EXPECT_EQ((std::array{main.AlternatePrices, event.AlternatePrices}), (std::array<std::string, 2>{"", "pes"}));
    // A row that can't be read leaves both columns' defaults, and says why.
    EXPECT_FALSE(main.StrangersGiveGifts || event.StrangersGiveGifts);
    // Compared with a fresh UniverseRules, so the test holds when the default is changed.
    EXPECT_EQ((std::array{main.TopLoveLevel, event.TopLoveLevel}),
              (std::array{UniverseRules().TopLoveLevel, UniverseRules().TopLoveLevel}));
    // The row for HasPhone lacks its third cell and is refused whole, so this is the default and
    // not a value from the table.
    EXPECT_TRUE(event.HasPhone);
    for (const char* error : {"StrangersGiveGifts did not load correctly: no is neither true nor false",
                              "Wings did not load correctly: no rule has that name",
                              "TopLoveLevel did not load correctly: many is not a number",
                              "TopLoveLevel did not load correctly: 2000000000 is not between 1 and 1000",
                              "HasPhone did not load correctly: it has 2 cells, not 3"})
        EXPECT_TRUE(log.Has(error)) << error;
}

TEST(Table, WhatCannotBeReadIsReportedAndTheRestIsLoaded)
{
    // Money and Wit are good rows of six cells. Wide has seven, the id of Wordy is not a number,
    // and Twin repeats the id of Money. Wit comes after all the bad ones, so it proves that
    // loading goes on. The package has no Jobs table, which is reported without stopping the
    // others.
    const PackagePtr package = Package::FromBytes(Zip({{"package.name", "data"},
                                                       {"Resources.txt", "Head\n"
                                                                         "Money`1`Dollar`Dollars`cash`\n"
                                                                         "Wide`2`a`b`c`d`e\n"
                                                                         "Wordy`two`a`b`c`\n"
                                                                         "Twin`1`a`b`c`\n"
                                                                         "Wit`3`Wit`Wit`skill`\n"},
                                                       {"Hobbies.txt", "Head\n1`Wit`10`1.3`puzzles`Puzzles`2`75\n"}}));
    const ErrorLog log;
    UniverseData universe("main");
    TableLoaders::LoadMainTables(*package, universe);

    EXPECT_EQ(universe.Resources.Keys(), (std::vector<short>{1, 3}));
    // The index by name holds the same two resources, so a refused row leaves no name behind
    // without its resource.
    EXPECT_EQ(universe.StringToResource.Keys(), (Texts{"Money", "Wit"}));
    EXPECT_EQ(universe.Hobbies.Count(), 1);
    for (const char* error :
         {"Wide did not load correctly.", "Wordy did not load", "Twin did not load", "The table Jobs is missing"})
        EXPECT_TRUE(log.Has(error)) << error;
}

// The tables whose models a feature builds are still walked here, in the order of loading: a row that its feature
// refuses is reported by its name, and the rows after it go on to load.
TEST_F(FeatureTables, EachRowGoesToItsFeatureAndARefusalIsReportedAgainstIt)
{
    // Achievements comes first in the package but is handed over after Dates, Boys and Cellphone:
    // the order is the loader's own. The remark rows have an empty first cell and are passed over
    // without a report.
    const PackagePtr main = Package::FromBytes(Zip({{"package.name", "data"},
                                                    {"Achievements.txt", "Head\n1`Rich\n`remark\n3`Richer\n"},
                                                    {"Dates.txt", "Head\nDinner`1\nBad`2\nCoaster`3\n"},
                                                    {"Boys.txt", "Name`Id`Key\n"
                                                                 "Dado`1`Core\n"
                                                                 "Dado``UnlockLevel\n"
                                                                 "Bad`2`Core\n"
                                                                 "Revuv`3`Core\n"},
                                                    {"Cellphone.txt", "Head\nCat`1\n`remark\n"}}));
    const PackagePtr event =
        Package::FromBytes(Zip({{"package.name", "event"}, {"Goals.txt", "Head\n1`a\nBad\n2`b\n"}}));
    const ErrorLog log;
    UniverseData universe("main");
    TableLoaders::LoadMainTables(*main, universe);
    UniverseData parallel("pes");
    TableLoaders::LoadPesTables(*event, parallel);

    EXPECT_EQ(handed, (Texts{"Dates Dinner", "Dates Coaster", "Boys Dado 2", "Boys Revuv 1", "Cellphone Cat",
                             "Achievements 1", "Achievements 3", "Goals 1", "Goals 2"}));
    // One Bad each in Dates, Boys and Goals. The log spans both loads, so the event's refusal is
    // counted with the main game's two.
    EXPECT_EQ(std::ranges::count(log.Errors, "Bad did not load correctly: the feature refuses it"), 3);
}

// The roster runs up to the highest id, so one of senseless size would make every look-up walk millions of places.
TEST_F(FeatureTables, ACharacterIdBeyondTheLastIsRefused)
{
    const std::string beyond = std::to_string(LastCharacterId + 1);
    // Far has the highest id that is allowed and Beyond the first that isn't. Huge has a second
    // row, to show that a refused character's whole block is dropped with him.
    const std::string boys = fmt::format("Name`Id`Key\n"
                                         "Far`{}`Core\n"
                                         "Beyond`{}`Core\n"
                                         "Huge`2000000000`Core\n"
                                         "Huge``UnlockLevel\n"
                                         "Below`-3`Core\n",
                                         LastCharacterId, beyond);
    const PackagePtr package = Package::FromBytes(Zip({{"package.name", "data"}, {"Boys.txt", boys}}));
    const ErrorLog log;
    UniverseData universe("main");
    TableLoaders::LoadMainTables(*package, universe);

    EXPECT_EQ(RosterSize(), LastCharacterId);
    EXPECT_EQ(FindCharacter("far"), GirlNameOfId(LastCharacterId));
    // The id is checked before the block is handed over, so the feature never sees the three
    // refused characters.
    EXPECT_EQ(handed, Texts{"Boys Far 1"});
    // The first pair is spelled out because it settles the type of the list. The braced ones after
    // it are converted to that type.
    for (const auto& [name, id] :
         {std::pair{"Beyond", beyond}, {"Huge", std::string("2000000000")}, {"Below", std::string("-3")}})
    {
        EXPECT_EQ(FindCharacter(name), GirlName::Unknown) << name;
        EXPECT_TRUE(log.Has(fmt::format("{} did not load correctly: his id in Boys, {}, is not between 1 and {}", name,
                                        id, LastCharacterId)))
            << name;
    }
}

TEST(Balance, GiftsCostMoreOnlyAtTheOfferedQuantities)
{
    GiftModel gift;
    gift.DiamondCategory = 3;
    // The base price is 3, and the offered quantities multiply it: 5 by two, 25 by four and a
    // million by ten. 30 is larger than 25 but isn't offered, so it costs the plain 3.
    for (const auto& [quantity, cost] : {std::pair{1, 3}, {5, 6}, {25, 12}, {30, 3}, {1'000'000, 30}})
        EXPECT_EQ(Balance::GetGiftDiamondCost(gift, quantity), cost) << quantity;
}

} // namespace
} // namespace heartwick
