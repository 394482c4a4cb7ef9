#include "core/data/Universe.h"
#include "core/save/PlayerPrefs.h"
#include "driver/Driver.h"
#include "engine/ui/Label.h"
#include "romance/character/Girl.h"
#include "support/EditedContent.h"

#include <gtest/gtest.h>

namespace heartwick
{
namespace
{

constexpr std::string_view Row = "Girls/Girl List/Scroll View/Content Panel/Sorrel";

// The id after the last of the shipped characters, which is his.
int NextBoyId(const EditedContent& content)
{
    int last = 0;
    for (const std::string_view line : Split(content.TableText("Boys"), '\n'))
        if (const std::vector<std::string> cells = Split(line, '`'); cells.size() > 1)
            last = std::max(last, ParseNumber<int>(cells[1]).value_or(0));
    return last + 1;
}

// The recipe of docs/content.md, followed with tables, a dialogue sheet and pictures alone: his block, borrowing
// Revuv's levels, his card, his lines and his packages.
void AddSorrel(const EditedContent& content, int id)
{
    std::string block;
    for (const std::string_view line : Split(content.TableText("Boys"), '\n'))
        if (line.starts_with("Revuv`"))
            block += std::string(line) + '\n';
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Revuv`2`", fmt::format("Revuv`{}`", id)},
                                   {"UnlockLevel`7", "UnlockLevel`1"},
                                   {"Color`52,154,205", "Color`10,200,30"},
                                   {"DateOffsets`38,0,-15,106,0", "DateOffsets`1,2,3,4,5"},
                                   {"Revuv`", "Sorrel`"}})
        block = ReplaceAll(block, from, to);
    content.AppendToTable("Boys", block + "Sorrel``PortraitOffset`40`````````````\n");
    content.AppendToTable(
        "Stats", fmt::format("{}`31`1 May`Whittling`B`Tea Room`Soup`Mug of Cocoa`Carver`Warmth`178 cm`Sorrel\n", id));
    content.AppendToTable("Sorrel", ReplaceAll(content.TableText("Revuv"), "Revuv`", "Sorrel`"));
    content.AppendToTable("Localizations",
                          "Sorrel_StoryIntro1`A carver looks up from a block of lime wood.`revuv_neutral`chat\n"
                          "Sorrel_StoryIntro2`\"I'm Sorrel. Mind the shavings.\"`revuv_shy`chat\n");
    for (const std::string& package : content.PackagesStartingWith("revuv/"))
        content.CopyPackage(package, ReplaceAll(package, "revuv", "sorrel"));
}

TEST(NewCharacter, ADataOnlyCharacterIsMetTalkedToAndRemembered)
{
    const EditedContent content;
    const int id = NextBoyId(content);
    AddSorrel(content, id);
    Driver game;
    game.Play(R"(set GameStateHobbies int 2
                 set Hobby2Level int 1
                 include after-tutorial.inc
                 until "Girls/Girl List/Scroll View/Content Panel/Sorrel/Name" 60
                 tap "Girls/Girl List/Scroll View/Content Panel/Sorrel"
                 until "Popups/Girl Introduction/Skip Button"
                 expect text "Popups/Girl Introduction/Text Box/Text" ~ "lime wood"
                 tap "Popups/Girl Introduction/Skip Button"
                 wait 4
                 expect text "Girls/Interaction Box/Name" = Sorrel
                 tap "Girls/Girl Information/Interaction Buttons/Talk Button"
                 wait 0.2
                 expect text "Girls/Interaction Box/Heart Text" ~ "^x \d+")");

    const Ref<Girl> sorrel = Girl::FindGirl(id);
    ASSERT_TRUE(sorrel);
    EXPECT_EQ(EnumName(sorrel->GetGirlName()), "Sorrel");
    EXPECT_EQ(game.Find(std::string(Row) + "/Name")->Get<Label>()->GetColor(), Color::FromBytes(10, 200, 30));
    EXPECT_EQ(Girl::GetDateOffsets(sorrel->GetGirlName()), (std::array{1, 2, 3, 4, 5}));
    EXPECT_GT(sorrel->Hearts(), 0);
    game.Close();
    EXPECT_GT(PlayerPrefs::GetLong("GirlSorrelHearts"), 0);
}

} // namespace
} // namespace heartwick
