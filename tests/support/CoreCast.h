#pragma once

#include "core/data/TableLoaders.h"
#include "support/EditedContent.h"

namespace heartwick
{

// The ids of the core cast, read from the character table as the game reads it: a block's kind is the last kind that
// its Key column names, and a block that is given away by phone is of that kind instead, whatever it says.
inline std::set<int> CoreCast(const EditedContent& content)
{
    constexpr std::string_view kinds[]{"Core", "DLC", "LTE", "KITSUNE", "PES", "VIREVIDOZURE"};
    std::set<int> cast;
    const Table boys = ReadTable(content.TableText("Boys"));
    for (const Rows rows : TableLoaders::GroupRows(boys))
    {
        std::string_view kind;
        bool byPhone = false;
        for (const Row& row : rows)
        {
            const std::string_view key = row.size() > 2 ? std::string_view(row[2]) : "";
            if (std::ranges::count(kinds, key) > 0)
                kind = key;
            byPhone = byPhone || key == "MobileEdgeCase";
        }
        if (kind == "Core" && !byPhone && rows.front().size() > 1)
            if (const std::optional<int> id = ParseNumber<int>(rows.front()[1]))
                cast.insert(*id);
    }
    return cast;
}

// How many outfits of one kind the outfit table gives to these characters.
inline int OutfitsOfKind(const EditedContent& content, std::string_view kind, const std::set<int>& wearers)
{
    int count = 0;
    for (const Row& row : ReadTable(content.TableText("Outfits_Mobile")))
        if (row.size() == 7 && row[6] == kind)
            if (const std::optional<int> wearer = ParseNumber<int>(row[3]); wearer && wearers.contains(*wearer))
                ++count;
    return count;
}

} // namespace heartwick
