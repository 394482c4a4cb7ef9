#pragma once

#include "engine/base/Event.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace engine
{

// Ints, floats and texts that outlive the process. Changes, deletions too, gather in memory, and `Save` writes them
// in one transaction, which is on the disk, synced, when `Save` returns.
class KeyValueStore
{
public:
    using Value = std::variant<int, float, std::string>;

    // Raised with the reason when a save fails. The file is as it was, and the changes wait for the next try.
    Event<const std::string&> OnSaveFailed;

    // The application's store. It lives in memory alone until it is opened.
    static KeyValueStore& Instance();

    // A file that can't be read is set aside, and the store starts empty.
    void Open(const std::filesystem::path& file);
    void Close();
    // Where `Open` put a damaged file, so that the player can be told.
    const std::optional<std::filesystem::path>& SetAsideFile() const { return setAside; }

    // These give the default when the key is absent or holds another kind.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& key) const { return values.contains(key); }
    const std::map<std::string, Value>& All() const { return values; }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Set(const std::string& key, Value value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    bool Save();

private:
    void Load();
    void WriteChanges();
    void WriteWhole();

    std::filesystem::path path;
    std::shared_ptr<sqlite3> database;
    std::map<std::string, Value> values;
    std::set<std::string> changed;
    std::optional<std::filesystem::path> setAside;
};

} // namespace engine
