#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server
{
// The file is no database, or a part of it can't be read.
struct DamagedDatabase : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// One SQLite connection. Values reach a statement only as bound parameters; failures throw std::runtime_error.
class Database
{
public:
    using Parameter = std::variant<std::int64_t, std::string_view>;

    struct Cell
    {
        std::int64_t Number = 0;
        std::string Text;
    };
    using Row = std::vector<Cell>;

    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    void RunScript(const char* sql);
    std::vector<Row> Query(const char* sql, std::initializer_list<Parameter> parameters = {});
    // Whether the statement changed a row.
    bool Change(const char* sql, std::initializer_list<Parameter> parameters = {});
    // Undoes the work when it throws.
    void Transaction(const std::function<void()>& work);

private:
    void Check(int result) const;

    sqlite3* connection = nullptr;
};
} // namespace server
