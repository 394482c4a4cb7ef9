/*
 * Wraps one SQLite connection: statements run with bound parameters, rows come back as plain
 * values, and work can be grouped into a transaction. Result codes pass through Check, which turns
 * failures into exceptions and gives a damaged file a type of its own, so that Api can set the
 * file aside and try again.
 */
#include "Database.h"

#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace server
{
namespace
{
// Each cell is read both as number and as text, so the caller picks: the text 42 also gives the
// number 42, and NULL gives 0 and an empty text. The byte count is asked for after the text, whose
// form it measures.
Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column)
    {
        Database::Cell& cell = row.emplace_back();
        cell.Number = sqlite3_column_int64(statement, column);
        if (const unsigned char* text = sqlite3_column_text(statement, column))
            cell.Text.assign(text, text + sqlite3_column_bytes(statement, column));
    }
    return row;
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t number)
{
    return sqlite3_bind_int64(statement, index, number);
}

// The null destructor means that SQLite keeps the pointer without copying, so the text must live
// until the statement is done. In Query it does, as the parameters outlast the statement.
int Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    // A null pointer would bind NULL in place of the empty text.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), nullptr, SQLITE_UTF8);
}
} // namespace

Database::Database(const std::filesystem::path& file)
{
    if (sqlite3_open(file.c_str(), &connection) != SQLITE_OK)
    {
        // A failed open can still leave a handle, and the destructor doesn't run for an object
        // whose constructor throws.
        sqlite3_close(connection);
        throw std::runtime_error("Can't open " + file.string() + ".");
    }
}

Database::~Database()
{
    sqlite3_close(connection);
}

void Database::RunScript(const char* sql)
{
    Check(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

std::vector<Database::Row> Database::Query(const char* sql, std::initializer_list<Parameter> parameters)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
    // Finalizes the statement on every way out, including an exception from a bind or a step.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Parameter& parameter : parameters)
        Check(std::visit([&](auto value) { return Bind(statement, ++index, value); }, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    // The loop stops at the first code that isn't a row. SQLITE_DONE passes; an error throws, and
    // the rows read so far are dropped.
    Check(result);
    return rows;
}

bool Database::Change(const char* sql, std::initializer_list<Parameter> parameters)
{
    Query(sql, parameters);
    // SQLite counts the rows of the latest INSERT, UPDATE or DELETE, so the statement must be one
    // of these. An UPDATE that matches nothing gives false.
    return sqlite3_changes(connection) > 0;
}

void Database::Transaction(const std::function<void()>& work)
{
    // SQLite has no nested BEGIN, so a transaction started inside `work` throws here and the outer
    // one rolls back.
    RunScript("BEGIN");
    try
    {
        work();
        RunScript("COMMIT");
    }
    catch (...)
    {
        // Bypasses Check, so that a failing rollback can't replace the exception that caused it.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    // The message is that of the connection's latest call, so a result has to be checked before
    // the next call is made.
    const std::string message = std::string("Back-end database: ") + sqlite3_errmsg(connection);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB)
        throw DamagedDatabase(message);
    throw std::runtime_error(message);
}
} // namespace server
