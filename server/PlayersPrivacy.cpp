// The player's rights over his data: a report of what is kept, and the deletion of his account.

#include "Players.h"
#include "ServiceError.h"

#include <nlohmann/json.hpp>

namespace server
{
namespace
{
constexpr const char* DeletionSchema = R"(
    CREATE TABLE IF NOT EXISTS deletions(player INTEGER PRIMARY KEY, requested INTEGER NOT NULL, advertising_id TEXT);
)";

std::int64_t DeletionSeconds(Time time)
{
    return std::chrono::system_clock::to_time_t(time);
}
} // namespace

void Players::RequestDeletion(PlayerId player, std::string_view advertisingId, Time now)
{
    database.RunScript(DeletionSchema);
    if (DeletionPending(player))
        throw ServiceError::AlreadyRequestedDeletion;
    database.Change("INSERT INTO deletions VALUES(?, ?, ?)", {player, DeletionSeconds(now), advertisingId});
}

void Players::CancelDeletion(PlayerId player)
{
    database.RunScript(DeletionSchema);
    if (!database.Change("DELETE FROM deletions WHERE player = ?", {player}))
        throw ServiceError::NoPendingDeletion;
}

bool Players::DeletionPending(PlayerId player)
{
    database.RunScript(DeletionSchema);
    return !database.Query("SELECT 1 FROM deletions WHERE player = ?", {player}).empty();
}

bool Players::DeleteIfDue(PlayerId player, Time now)
{
    database.RunScript(DeletionSchema);
    const auto rows = database.Query("SELECT requested FROM deletions WHERE player = ?", {player});
    const auto due = DeletionSeconds(now - DeletionDelay);
    if (rows.empty() || rows[0][0].Number > due)
        return false;
    // Each operation is one transaction already, so the deletion is whole or not at all. The account's row stays,
    // emptied, so that its number is never handed to a new player, whom an old token would then open.
    for (const char* sql : {"DELETE FROM credentials WHERE player = ?", "DELETE FROM inventory WHERE player = ?",
                            "DELETE FROM used_coupons WHERE player = ?", "DELETE FROM user_data WHERE player = ?",
                            "DELETE FROM event_bitmaps WHERE player = ?", "DELETE FROM deletions WHERE player = ?",
                            "UPDATE players SET created = 0, last_login = 0, purchases = 0, session = 0, save = '' "
                            "WHERE id = ?"})
        database.Change(sql, {player});
    return true;
}

bool Players::IsOpen(PlayerId player, Time now)
{
    database.RunScript(DeletionSchema);
    // A deleted account keeps its emptied row, with no date of creation.
    return !database
                .Query("SELECT 1 FROM players WHERE id = ?1 AND created != 0 AND NOT EXISTS "
                       "(SELECT 1 FROM deletions WHERE player = ?1 AND requested <= ?2)",
                       {player, DeletionSeconds(now - DeletionDelay)})
                .empty();
}

std::string Players::ExportData(PlayerId player)
{
    const Account account = GetAccount(player);
    nlohmann::json report = {{"Player", player},
                             {"Created", DeletionSeconds(account.Created)},
                             {"LastLogin", DeletionSeconds(account.LastLogin)},
                             {"Purchases", account.Purchases},
                             {"DeletionPending", DeletionPending(player)}};
    nlohmann::json ways = nlohmann::json::array();
    for (const auto& row : database.Query("SELECT provider FROM credentials WHERE player = ?", {player}))
        ways.push_back(row[0].Text);
    report["SignIn"] = ways;
    nlohmann::json items = nlohmann::json::array();
    for (const Grant& item : GetInventory(player))
        items.push_back({{"ItemId", item.ItemId}, {"Quantity", item.Quantity}});
    report["Inventory"] = items;
    report["UserData"] = GetData(player);
    const auto save = database.Query("SELECT save FROM players WHERE id = ?", {player});
    report["CloudSave"] = save.empty() ? "" : save[0][0].Text;
    return report.dump(2);
}
} // namespace server
