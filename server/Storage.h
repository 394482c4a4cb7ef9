#pragma once

#include "Players.h"
#include "TelemetryLog.h"
#include "Tokens.h"

namespace server
{
// The files of the data folder, open for use.
struct Storage
{
    // Throws DamagedDatabase, or std::runtime_error for a folder that can't be used.
    explicit Storage(const std::filesystem::path& dataFolder);

    // Moves the database out of the way, so that the next opening falls back on the spare copy. It must be closed.
    static void SetDatabaseAside(const std::filesystem::path& dataFolder);

    // A game withdraws whatever the inventory lacks, so losing the database would take away all that was bought.
    void RenewSpareCopy();

    const std::filesystem::path Folder;
    Tokens Signer;
    Database Tables;
    Players Accounts;
    TelemetryLog Telemetry;
};
} // namespace server
