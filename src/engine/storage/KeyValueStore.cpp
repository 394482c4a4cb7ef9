#include "engine/storage/KeyValueStore.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>
#include <utility>

namespace engine
{

namespace
{

constexpr int BusyTimeoutMilliseconds = 2000;

struct DatabaseError : std::runtime_error
{
    DatabaseError(int resultCode, const char* message) : std::runtime_error(message), Code(resultCode) {}

    // The fault lies with the moment and not with the file, which may well be whole.
    bool IsPassing() const { return Code == SQLITE_BUSY || Code == SQLITE_FULL || Code == SQLITE_NOMEM; }

    int Code;
};

// One SQL statement. Every failure throws.
class Statement
{
public:
    Statement(sqlite3* connection, const char* sql) : database(connection)
    {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        statement.reset(prepared);
    }

    void Bind(int index, int value) { Check(sqlite3_bind_int(statement.get(), index, value)); }
    void Bind(int index, float value) { Check(sqlite3_bind_double(statement.get(), index, value)); }
    void Bind(int index, const std::string& value)
    {
        Check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // Whether there is a row to read.
    bool Step()
    {
        const int result = sqlite3_step(statement.get());
        Check(result);
        if (result == SQLITE_DONE)
            sqlite3_reset(statement.get());
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

    // Nothing for an integer too wide for its kind, which only another program or damage can have written.
    std::optional<KeyValueStore::Value> Value(int column) const
    {
        switch (sqlite3_column_type(statement.get(), column))
        {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(statement.get(), column);
            if (!std::in_range<int>(number))
                return std::nullopt;
            return static_cast<int>(number);
        }
        case SQLITE_FLOAT:
            return ToFloat(sqlite3_column_double(statement.get(), column));
        case SQLITE_NULL: // This is how the database keeps a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return Text(column);
        }
    }

private:
    void Check(int result) const
    {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw DatabaseError(result, sqlite3_errmsg(database));
    }

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement{nullptr, sqlite3_finalize};
};

std::shared_ptr<sqlite3> Connect(const std::filesystem::path& path)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    std::shared_ptr<sqlite3> database(opened, sqlite3_close);
    if (result != SQLITE_OK)
        throw DatabaseError(result, sqlite3_errstr(result));
    sqlite3_busy_timeout(opened, BusyTimeoutMilliseconds);
    // A rollback journal whose deletion, the moment a save is done, is synced too: with the default, a power cut
    // soon after a save could bring the journal back, and with it the save before.
    Statement(opened, "PRAGMA journal_mode = DELETE").Step();
    Statement(opened, "PRAGMA synchronous = EXTRA").Step();
    return database;
}

// Makes a rename in the folder survive a power cut.
void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("Can't open {}: {}", folder.string(), std::strerror(errno)));
    const int synced = fsync(descriptor);
    close(descriptor);
    if (synced != 0)
        throw std::runtime_error(fmt::format("Can't sync {}: {}", folder.string(), std::strerror(errno)));
}

void WriteRows(sqlite3* database, const std::map<std::string, KeyValueStore::Value>& values,
               const std::set<std::string>& keys)
{
    Statement(database, "BEGIN IMMEDIATE").Step();
    Statement(database, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Step();
    Statement write(database, "INSERT OR REPLACE INTO prefs VALUES(?, ?)");
    Statement erase(database, "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys)
    {
        const auto found = values.find(key);
        Statement& statement = found == values.end() ? erase : write;
        statement.Bind(1, key);
        if (found != values.end())
            std::visit([&write](const auto& value) { write.Bind(2, value); }, found->second);
        statement.Step();
    }
    Statement(database, "COMMIT").Step();
}

std::filesystem::path UnusedName(const std::filesystem::path& path)
{
    std::error_code ignored;
    for (int number = 1;; ++number)
        if (auto name = fmt::format("{}.damaged-{}", path.string(), number); !std::filesystem::exists(name, ignored))
            return name;
}

template <class T>
T ValueOr(const std::map<std::string, KeyValueStore::Value>& values, const std::string& key, const T& defaultValue)
{
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

} // namespace

KeyValueStore& KeyValueStore::Instance()
{
    static KeyValueStore store;
    return store;
}

void KeyValueStore::Open(const std::filesystem::path& file)
{
    Close();
    path = file;
    if (!std::filesystem::exists(path))
        return;
    try
    {
        Load();
    }
    catch (const DatabaseError& error)
    {
        database.reset();
        values.clear();
        if (error.IsPassing())
        {
            path.clear();
            throw std::runtime_error(
                fmt::format("The save {} can't be read just now: {}.", file.string(), error.what()));
        }
        // If this throws too, the game must not start: it would write over the file.
        const std::filesystem::path newName = UnusedName(path);
        std::filesystem::rename(path, newName);
        // A journal holds the old pages of a save that was cut short: without it the file can't be mended.
        std::error_code noJournal;
        std::filesystem::rename(path.string() + "-journal", newName.string() + "-journal", noJournal);
        // The player is told where the damaged file is kept, and that must still hold after a power cut.
        SyncFolder(path.parent_path());
        setAside = newName;
        Log::Warning("The save can't be read ({}). It is kept as {}", error.what(), newName.string());
    }
}

void KeyValueStore::Load()
{
    database = Connect(path);
    Statement check(database.get(), "PRAGMA quick_check(1)");
    if (check.Step() && check.Text(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT, check.Text(0).c_str());
    // A save is written whole before it takes the file's name, so an empty file, or one without the table, is damage.
    if (!Statement(database.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'").Step())
        throw DatabaseError(SQLITE_CORRUPT, "it holds no saved game");
    for (Statement rows(database.get(), "SELECT key, value FROM prefs"); rows.Step();)
    {
        if (std::optional<Value> value = rows.Value(1))
            values.emplace(rows.Text(0), std::move(*value));
        else
            Log::Warning("The saved value of {} is damaged ({}), so it starts again", rows.Text(0), rows.Text(1));
    }
}

void KeyValueStore::Close()
{
    database.reset();
    path.clear();
    values.clear();
    changed.clear();
    setAside.reset();
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const
{
    return ValueOr(values, key, defaultValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const
{
    return ValueOr(values, key, defaultValue);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const
{
    return ValueOr(values, key, defaultValue);
}

void KeyValueStore::Set(const std::string& key, Value value)
{
    const auto [entry, isNew] = values.try_emplace(key);
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    changed.insert(key);
}

void KeyValueStore::DeleteKey(const std::string& key)
{
    if (values.erase(key))
        changed.insert(key);
}

void KeyValueStore::DeleteAll()
{
    for (const auto& [key, value] : values)
        changed.insert(key);
    values.clear();
}

bool KeyValueStore::Save()
{
    try
    {
        if (!path.empty() && !changed.empty())
            WriteChanges();
        changed.clear();
        return true;
    }
    catch (const std::runtime_error& error)
    {
        // Closing the connection rolls the transaction back.
        database.reset();
        Log::Error("The game could not be saved: {}", error.what());
        OnSaveFailed.Invoke(error.what());
        return false;
    }
}

void KeyValueStore::WriteChanges()
{
    // Were the file removed under the game, the changes alone would make a save that is half new game.
    if (!std::filesystem::exists(path))
    {
        database.reset();
        WriteWhole();
        return;
    }
    if (!database)
        database = Connect(path);
    WriteRows(database.get(), values, changed);
}

// The first save, and one whose file is gone, is made aside and renamed into place once it is whole.
void KeyValueStore::WriteWhole()
{
    const std::filesystem::path unfinished = path.parent_path() / ("unfinished-" + path.filename().string());
    const std::filesystem::path journal = unfinished.string() + "-journal";
    std::filesystem::remove(journal);
    std::filesystem::remove(unfinished);
    std::set<std::string> keys;
    for (const auto& [key, value] : values)
        keys.insert(key);
    WriteRows(Connect(unfinished).get(), values, keys);
    std::filesystem::rename(unfinished, path);
    SyncFolder(path.parent_path());
}

} // namespace engine
