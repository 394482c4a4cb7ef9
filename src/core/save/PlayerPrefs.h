#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace heartwick
{

using PrefValue = std::variant<int, float, std::string, std::int64_t, double>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The save store: typed values under plain names, cached in memory and written to disk together by Save.
// Inside a parallel event every name gets the event's prefix, unless `ignorePes` is set.
namespace PlayerPrefs
{

// A name that contains this stays on the device: it is never exported.
inline constexpr std::string_view DoNotBackupPrefix = "DO-NOT-BACKUP";

// Run once, after the next Save that has something to write.
extern std::vector<std::function<void()>> SaveCallbacks;

// The id of the parallel event that the game is in, which is the prefix of its names; empty outside one. Entering
// and leaving the event set it.
extern std::string ActiveEventId;

int GetInt(std::string_view name, int defaultValue = 0, bool ignorePes = false);
float GetFloat(std::string_view name, float defaultValue = 0, bool ignorePes = false);
std::string GetString(std::string_view name, std::string_view defaultValue = {}, bool ignorePes = false);
std::int64_t GetLong(std::string_view name, std::int64_t defaultValue = 0, bool ignorePes = false);
double GetDouble(std::string_view name, double defaultValue = 0, bool ignorePes = false);

void SetInt(std::string_view name, int value, bool ignorePes = false);
void SetFloat(std::string_view name, float value, bool ignorePes = false);
void SetString(std::string_view name, std::string_view value, bool ignorePes = false);
void SetLong(std::string_view name, std::int64_t value, bool ignorePes = false);
void SetDouble(std::string_view name, double value, bool ignorePes = false);

// Also true for a name that was only read, because a read remembers its default.
bool HasKey(std::string_view name, bool ignorePes = false);
void DeleteKey(std::string_view name, bool isLong = false, bool ignorePes = false);
// Deletes everything but the display settings.
void DeleteAll();

void Save();
void QueueSave();
void CheckSaveQueue();

// The active event's id, or else the last one's.
std::string GetPesPrefix();

// The whole store as the text that cloud saves carry.
std::string Export();
// Parses such a text. The map is empty when the text is damaged.
PrefMap Import(std::string_view base64);
// Replaces the store with `values` and, with `loadScene0`, restarts the game from the title.
// An empty map is refused: the result is false and nothing changes.
bool Import(const PrefMap& values, bool loadScene0 = true);
// Drops the keys of parallel events that are neither current nor recent.
void CleanUpActivePes();

} // namespace PlayerPrefs

// One saved name, following the current universe.
class CachedPlayerPref
{
public:
    CachedPlayerPref() = default;
    explicit CachedPlayerPref(std::string name) : name(std::move(name)) {}

    int GetInt(int defaultValue = 0) const { return PlayerPrefs::GetInt(name, defaultValue); }
    std::int64_t GetLong(std::int64_t defaultValue = 0) const { return PlayerPrefs::GetLong(name, defaultValue); }
    float GetFloat(float defaultValue = 0) const { return PlayerPrefs::GetFloat(name, defaultValue); }
    std::string GetString(std::string_view defaultValue = {}) const
    {
        return PlayerPrefs::GetString(name, defaultValue);
    }

    void SetInt(int value) const { PlayerPrefs::SetInt(name, value); }
    void SetLong(std::int64_t value) const { PlayerPrefs::SetLong(name, value); }
    void SetFloat(float value) const { PlayerPrefs::SetFloat(name, value); }
    void SetString(std::string_view value) const { PlayerPrefs::SetString(name, value); }

    void DeleteKey() const { PlayerPrefs::DeleteKey(name); }

private:
    std::string name;
};

} // namespace heartwick
