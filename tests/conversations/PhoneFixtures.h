#pragma once

#include "engine/storage/Package.h"
#include "romance/models/PhoneModel.h"
#include "support/Zip.h"

namespace heartwick
{

// A sheet row from its cells, counted from 0: id, reply 1 and its explicit text, message and its explicit text,
// reply 2 and its explicit text, delay, override, its explicit text, alternate and its explicit text.
inline std::string SheetRow(std::vector<std::string> cells)
{
    cells.resize(12);
    return Join(cells, "`") + "\n";
}

inline const std::string SheetHeader = SheetRow({"Id", "R1", "R1X", "Msg", "MsgX", "R2", "R2X", "Delay"});

inline PackagePtr Sheets(std::map<std::string, std::string> sheets)
{
    sheets["package.name"] = "universe/gamedata";
    return Package::FromBytes(Zip(sheets));
}

inline Row Contact(const std::string& line)
{
    return Split(line, '`');
}

} // namespace heartwick
