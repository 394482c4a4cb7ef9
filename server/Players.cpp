/*
 * Keeps accounts, credentials, items, coupons, user data, saves, counters, votes and event bitmaps
 * in SQLite tables. A sign-in turns a credential into a player id, and the other tables about a
 * player are keyed by that id. Where it can, a method lets one statement both test and write, and
 * reads "no row changed" as the refusal. Others check and write in separate steps, or throw after
 * a write, so they count on running inside the operation's transaction, which a throw undoes.
 */
#include "Players.h"

#include "Quotas.h"
#include "ServiceError.h"

namespace server
{
namespace
{
using std::chrono::system_clock;

// The journal mode is set before BEGIN because SQLite can't switch to WAL inside a transaction.
// The inserts below that name no columns depend on the column order given here.
constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS players(
        id INTEGER PRIMARY KEY, created INTEGER NOT NULL, last_login INTEGER NOT NULL,
        purchases INTEGER NOT NULL DEFAULT 0, session INTEGER NOT NULL DEFAULT 0, save TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS credentials(
        provider TEXT, fingerprint TEXT, player INTEGER NOT NULL, PRIMARY KEY(provider, fingerprint));
    CREATE TABLE IF NOT EXISTS inventory(
        player INTEGER, item TEXT, quantity INTEGER NOT NULL, consumable INTEGER NOT NULL, PRIMARY KEY(player, item));
    CREATE TABLE IF NOT EXISTS used_coupons(player INTEGER, code TEXT, PRIMARY KEY(player, code));
    CREATE TABLE IF NOT EXISTS user_data(player INTEGER, key TEXT, value TEXT NOT NULL, PRIMARY KEY(player, key));
    CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, count INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS poll_votes(poll TEXT, player INTEGER, votes INTEGER NOT NULL, PRIMARY KEY(poll, player));
    CREATE TABLE IF NOT EXISTS poll_tally(poll TEXT, question INTEGER, votes INTEGER NOT NULL,
        PRIMARY KEY(poll, question));
    CREATE TABLE IF NOT EXISTS event_bitmaps(
        player INTEGER, event TEXT, bitmap INTEGER NOT NULL, PRIMARY KEY(player, event));
    COMMIT;
)";

// Anyone may count, so the table must not grow at a stranger's will.
constexpr std::int64_t MaxCounters = 1000;
constexpr std::size_t MaxCounterName = 100;

// Times are stored as whole seconds, so a time read back has lost any finer part.
std::int64_t Seconds(Time time)
{
    return system_clock::to_time_t(time);
}
} // namespace

// The script runs on each start; IF NOT EXISTS leaves tables that are already there, and their
// rows, as they are.
Players::Players(Database& target) : database(target)
{
    database.RunScript(Schema);
}

// Secrets are looked up by fingerprint, the same form in which Link stores them, so both must
// compute it alike.
std::optional<PlayerId> Players::Find(const Credential& credential)
{
    const auto rows = database.Query("SELECT player FROM credentials WHERE provider = ? AND fingerprint = ?",
                                     {credential.Provider, Fingerprint(credential.Secret)});
    return rows.empty() ? std::nullopt : std::optional(rows[0][0].Number);
}

PlayerId Players::Create(const Credential& credential, Time now)
{
    // ?1 is bound once and used twice, so a new player's last login equals the creation time.
    // SQLite picks the id.
    const auto rows =
        database.Query("INSERT INTO players(created, last_login) VALUES(?1, ?1) RETURNING id", {Seconds(now)});
    const PlayerId player = rows.at(0)[0].Number;
    Link(player, credential);
    return player;
}

Account Players::GetAccount(PlayerId player)
{
    const auto rows = database.Query("SELECT created, last_login, purchases FROM players WHERE id = ?", {player});
    if (rows.empty())
        throw ServiceError::UnknownUser;
    const Database::Row& row = rows[0];
    return {system_clock::from_time_t(row[0].Number), system_clock::from_time_t(row[1].Number), row[2].Number};
}

void Players::NoteLogin(PlayerId player, Time now)
{
    database.Change("UPDATE players SET last_login = ? WHERE id = ?", {Seconds(now), player});
}

void Players::NotePurchase(PlayerId player)
{
    database.Change("UPDATE players SET purchases = purchases + 1 WHERE id = ?", {player});
}

void Players::Link(PlayerId player, const Credential& credential)
{
    // The key is provider and fingerprint, so linking a credential that another player holds moves
    // it to this player. Link in Operations.cpp asks for "Force" before it lets that happen.
    database.Change("REPLACE INTO credentials VALUES(?, ?, ?)",
                    {credential.Provider, Fingerprint(credential.Secret), player});
}

void Players::Unlink(PlayerId player, std::string_view provider)
{
    // This removes every credential the player has with the provider; having none is an error.
    if (!database.Change("DELETE FROM credentials WHERE player = ? AND provider = ?", {player, provider}))
        throw ServiceError::InvalidLink;
    // Checked after the delete, when only the remaining credentials are left to count. If there
    // are none, the throw rolls the delete back, so a player keeps at least one way to sign in.
    if (database.Query("SELECT 1 FROM credentials WHERE player = ?", {player}).empty())
        throw ServiceError::CannotUnlinkPrimaryAccount;
}

std::vector<Grant> Players::GetInventory(PlayerId player)
{
    std::vector<Grant> items;
    // Used-up items stay in the table with quantity 0, so they are filtered out here.
    for (const Database::Row& row : database.Query(
             "SELECT item, quantity, consumable FROM inventory WHERE player = ? AND quantity > 0 ORDER BY rowid",
             {player}))
        items.push_back({row[0].Text, row[1].Number, row[2].Number != 0});
    return items;
}

// A count below 1, which an older database may hold, counts as none, so that it can't swallow what the grant brings;
// the sum stops at the most that a game reads.
bool Players::AddItem(PlayerId player, const Grant& grant)
{
    if (grant.Quantity < 1 || grant.Quantity > MaxQuantity)
        throw ServiceError::InvalidInventoryQuantity;
    // The WHERE tests the stored row, not the grant: a durable item already held changes nothing
    // and gives false, which AwardDurable turns into an error. For a consumable, 5 held plus 3
    // granted gives 8, and -2 held plus 3 gives 3.
    return database.Change("INSERT INTO inventory VALUES(?, ?, ?, ?) ON CONFLICT DO UPDATE "
                           "SET quantity = MIN(MAX(quantity, 0) + excluded.quantity, ?) WHERE consumable",
                           {player, grant.ItemId, grant.Quantity, std::int64_t{grant.Consumable}, MaxQuantity});
}

void Players::ConsumeItem(PlayerId player, std::string_view itemId, std::int64_t quantity)
{
    const auto rows =
        database.Query("SELECT quantity FROM inventory WHERE player = ? AND item = ? AND consumable AND quantity > 0",
                       {player, itemId});
    if (rows.empty())
        throw ServiceError::InvalidInventoryItem;
    // Taking more than is held is refused whole, not cut down: with 3 held, 3 leaves 0 and 4
    // throws.
    if (quantity < 1 || quantity > rows[0][0].Number)
        throw ServiceError::InvalidInventoryQuantity;
    database.Change("UPDATE inventory SET quantity = quantity - ? WHERE player = ? AND item = ?",
                    {quantity, player, itemId});
}

void Players::UseCoupon(PlayerId player, std::string_view code)
{
    // A code the player has used before hits the primary key, is ignored and changes no row.
    // RedeemCoupon calls this before granting, so a repeat gives nothing.
    if (!database.Change("INSERT OR IGNORE INTO used_coupons VALUES(?, ?)", {player, code}))
        throw ServiceError::CouponAlreadyUsed;
}

std::map<std::string, std::string> Players::GetData(PlayerId player)
{
    std::map<std::string, std::string> data;
    for (Database::Row& row : database.Query("SELECT key, value FROM user_data WHERE player = ?", {player}))
        data[row[0].Text] = std::move(row[1].Text);
    return data;
}

void Players::SetData(PlayerId player, std::string_view key, std::string_view value)
{
    // The key being written is left out, so that an overwrite is measured by its new value alone.
    // The casts make LENGTH count bytes, as size() does, rather than characters; COALESCE covers a
    // player with no other entries, whose SUM is NULL.
    const auto others = database.Query("SELECT COUNT(*), COALESCE(SUM(LENGTH(CAST(key AS BLOB)) + "
                                       "LENGTH(CAST(value AS BLOB))), 0) FROM user_data WHERE player = ? AND key <> ?",
                                       {player, key});
    // With 3 other entries of 100 bytes together, a 4-byte key and a 6-byte value make 4 entries
    // and 110 bytes.
    const std::int64_t entries = others.at(0)[0].Number + 1;
    const auto bytes = others.at(0)[1].Number + static_cast<std::int64_t>(key.size() + value.size());
    if (entries > UserDataQuota::MaxEntries || bytes > UserDataQuota::MaxBytes)
        throw ServiceError::ExceededCallLimit;
    database.Change("REPLACE INTO user_data VALUES(?, ?, ?)", {player, key, value});
}

void Players::RemoveData(PlayerId player, std::string_view key)
{
    database.Change("DELETE FROM user_data WHERE player = ? AND key = ?", {player, key});
}

Session Players::GetSession(PlayerId player)
{
    const auto rows = database.Query("SELECT save, session FROM players WHERE id = ?", {player});
    // An unknown player gets an empty session here, whereas OpenSession throws.
    return rows.empty() ? Session{} : Session{rows[0][0].Text, rows[0][1].Number};
}

std::int64_t Players::EventBitmap(PlayerId player, std::string_view event)
{
    const auto rows =
        database.Query("SELECT bitmap FROM event_bitmaps WHERE player = ? AND event = ?", {player, event});
    return rows.empty() ? 0 : rows[0][0].Number;
}

Session Players::OpenSession(PlayerId player)
{
    // Raising the number makes every earlier session id stale: after 4 becomes 5, StoreSave
    // refuses a save sent with 4. The latest device to open a session is the one that can save.
    const auto rows =
        database.Query("UPDATE players SET session = session + 1 WHERE id = ? RETURNING save, session", {player});
    if (rows.empty())
        throw ServiceError::UnknownUser;
    return {rows[0][0].Text, rows[0][1].Number};
}

void Players::StoreSave(PlayerId player, const Session& session)
{
    // A player's number starts at 0, so no save is accepted until OpenSession has run once.
    if (!database.Change("UPDATE players SET save = ? WHERE id = ? AND session = ? AND session > 0",
                         {session.Save, player, session.Id}))
        throw ServiceError::InvalidSessionId;
}

void Players::Count(std::string_view counter)
{
    if (counter.empty() || counter.size() > MaxCounterName)
        throw ServiceError::BadRequest;
    // Known names go on counting when the table is full; a new name is then dropped without an
    // error.
    if (!database.Change("UPDATE counters SET count = count + 1 WHERE name = ?", {counter}))
        database.Change("INSERT INTO counters SELECT ?, 1 WHERE (SELECT count(*) FROM counters) < ?",
                        {counter, MaxCounters});
}

std::int64_t Players::VotesCast(PlayerId player, std::string_view poll)
{
    const auto rows = database.Query("SELECT votes FROM poll_votes WHERE poll = ? AND player = ?", {poll, player});
    return rows.empty() ? 0 : rows[0][0].Number;
}

std::map<std::int64_t, std::int64_t> Players::Tally(std::string_view poll)
{
    std::map<std::int64_t, std::int64_t> tally;
    for (const auto& row : database.Query("SELECT question, votes FROM poll_tally WHERE poll = ?", {poll}))
        tally[row[0].Number] = row[1].Number;
    return tally;
}

// Operations run in a transaction of their own, so the two changes land together.
bool Players::CastVote(PlayerId player, std::string_view poll, std::int64_t question, std::int64_t votesPerPlayer)
{
    // With 5 votes per player, the fifth call finds 4 and succeeds, and the sixth finds 5 and
    // changes nothing.
    if (VotesCast(player, poll) >= votesPerPlayer)
        return false;
    database.Change("INSERT INTO poll_votes VALUES(?, ?, 1) ON CONFLICT(poll, player) DO UPDATE SET votes = votes + 1",
                    {poll, player});
    database.Change(
        "INSERT INTO poll_tally VALUES(?, ?, 1) ON CONFLICT(poll, question) DO UPDATE SET votes = votes + 1",
        {poll, question});
    return true;
}

std::int64_t Players::MergeEventBitmap(PlayerId player, std::string_view event, std::int64_t bitmap)
{
    const auto rows =
        database.Query("SELECT bitmap FROM event_bitmaps WHERE player = ? AND event = ?", {player, event});
    const std::int64_t stored = rows.empty() ? 0 : rows[0][0].Number;
    // Bits are only ever added: a bit missing from the new bitmap stays set in the stored one.
    database.Change("REPLACE INTO event_bitmaps VALUES(?, ?, ?)", {player, event, stored | bitmap});
    // Returns just the bits that were not stored before, for which UpdateEventBitmap hands out
    // items. With 5 (binary 101) stored and 6 (110) sent, 7 is stored and 2 returned; sending 6
    // again returns 0, so no goal pays twice.
    return bitmap & ~stored;
}
} // namespace server
