#include "Storage.h"

#include <cstdio>
#include <fmt/format.h>

namespace server
{
namespace
{
constexpr const char* DatabaseName = "backend.db";
constexpr const char* SpareName = "backend.spare.db";
constexpr const char* KeyName = "token.key";

// SQLite would take a missing or emptied file for a new database.
const std::filesystem::path& WithDatabaseRestored(const std::filesystem::path& folder)
{
    const std::filesystem::path database = folder / DatabaseName;
    if (std::filesystem::exists(database) && !std::filesystem::is_empty(database))
        return folder;

    // The ids of the lost accounts will be given out again, and their tokens must not open the new ones.
    std::filesystem::remove(folder / KeyName);
    std::filesystem::remove(database.string() + "-wal");
    if (std::filesystem::exists(folder / SpareName))
        std::filesystem::rename(folder / SpareName, database);
    return folder;
}
} // namespace

Storage::Storage(const std::filesystem::path& dataFolder)
    : Folder(WithDatabaseRestored(dataFolder)), Signer(Folder / KeyName), Tables(Folder / DatabaseName),
      Accounts(Tables), Telemetry(Folder / "telemetry.log")
{
    if (!std::filesystem::exists(Folder / SpareName))
        RenewSpareCopy();
}

void Storage::SetDatabaseAside(const std::filesystem::path& dataFolder)
{
    const std::string database = (dataFolder / DatabaseName).string();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", database, number);

    for (const char* suffix : {"-wal", ""})
        if (std::filesystem::exists(database + suffix))
            std::filesystem::rename(database + suffix, aside + suffix);
    std::fprintf(stderr, "[Server] The database is damaged. It was set aside as %s.\n", aside.c_str());
}

void Storage::RenewSpareCopy()
{
    const std::string unfinished = (Folder / SpareName).string() + ".new";
    try
    {
        std::filesystem::remove(unfinished);
        Tables.Query("VACUUM INTO ?", {unfinished});
        std::filesystem::rename(unfinished, Folder / SpareName);
    }
    catch (const DamagedDatabase&)
    {
        throw;
    }
    catch (const std::runtime_error& error)
    {
        // The database itself has the change, so the request must not fail.
        std::fprintf(stderr, "[Server] No spare copy was made. %s\n", error.what());
    }
}
} // namespace server
