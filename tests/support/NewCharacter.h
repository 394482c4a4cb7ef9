#pragma once

#include "support/EditedContent.h"

namespace heartwick
{

// The id after the last row of one of the game's tables, whose ids are in its second column.
inline int NextId(const EditedContent& content, const std::string& table)
{
    int last = 0;
    for (const std::string_view line : Split(content.TableText(table), '\n'))
        if (const std::vector<std::string> cells = Split(line, '`'); cells.size() > 1)
            last = std::max(last, ParseNumber<int>(cells[1]).value_or(0));
    return last + 1;
}

// The recipe of docs/content.md, followed with tables, a dialogue sheet and pictures alone: Sorrel, a core character
// after the shipped ones, with his block borrowing Revuv's levels, his card, his outfits, his lines and his packages.
// Returns his id.
inline int AddSorrel(const EditedContent& content)
{
    const int id = NextId(content, "Boys");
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

    // Revuv's outfits, each as a row of his own: name, id, wearer, wearer's id, price, rating and kind.
    std::string outfits;
    int outfitId = NextId(content, "Outfits_Mobile");
    for (const std::string_view line : Split(content.TableText("Outfits_Mobile"), '\n'))
        if (std::vector<std::string> cells = Split(line, '`'); cells.size() == 7 && cells[2] == "Revuv")
        {
            cells[1] = std::to_string(outfitId++);
            cells[2] = "Sorrel";
            cells[3] = std::to_string(id);
            outfits += fmt::format("{}\n", fmt::join(cells, "`"));
        }
    content.AppendToTable("Outfits_Mobile", outfits);

    content.AppendToTable("Sorrel", ReplaceAll(content.TableText("Revuv"), "Revuv`", "Sorrel`"));
    content.AppendToTable("Localizations",
                          "Sorrel_StoryIntro1`A carver looks up from a block of lime wood.`revuv_neutral`chat\n"
                          "Sorrel_StoryIntro2`\"I'm Sorrel. Mind the shavings.\"`revuv_shy`chat\n");
    for (const std::string& package : content.PackagesStartingWith("revuv/"))
        content.CopyPackage(package, ReplaceAll(package, "revuv", "sorrel"));
    return id;
}

} // namespace heartwick
