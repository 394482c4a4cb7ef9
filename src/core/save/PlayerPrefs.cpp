/*
 * Serves typed reads and writes from a map in memory and goes to the disk for names not met yet. A
 * getter makes the whole name with Resolve, looks in `prefs`, and on a miss lets Fetch read the
 * stored value and remember it. Setters go through Put, which changes the map and notes the name
 * in `dirty`. Nothing is durable until Save hands the dirty names to StoredValues and flushes the
 * key-value store. Each name in `dirty` must also be in `prefs`, because Save looks it up there.
 */
#include "core/save/PlayerPrefs.h"

#include "core/data/Universe.h"
#include "core/save/PrefCache.h"
#include "core/save/StoredValues.h"
#include "engine/storage/KeyValueStore.h"

#include <set>

namespace heartwick::PlayerPrefs
{

std::vector<std::function<void()>> SaveCallbacks;
std::string ActiveEventId;

namespace
{

PrefMap prefs;
std::set<std::string, std::less<>> dirty;
// Something was deleted, or the last write failed, so the disk is behind whatever `dirty` says.
bool diskIsBehind = false;
bool queueSave = false;

// The prefix is joined without a separator: in the event "hw_pes7", "GameStateMoney" becomes
// "hw_pes7GameStateMoney". A name that is already whole needs `ignorePes`, or it gets a second
// prefix.
std::string Resolve(std::string_view name, bool ignorePes)
{
    return Universe::PES && !ignorePes ? GetPesPrefix().append(name) : std::string(name);
}

void ReportWrongKind(std::string_view wanted, const std::string& name, const PrefValue& value)
{
    // Indexed by the variant's index, so the order must match the alternatives of PrefValue.
    constexpr std::string_view KindNames[] = {"int", "float", "string", "long", "double"};
    Log::Warning("Tried to get {} from preferences when actual type was {} ({})", wanted, KindNames[value.index()],
                 name);
}

// Reads a name for the first time: what the disk holds, as far as `convert` can use it. A value of another kind is
// cached as it is, so that nothing writes the default over it unasked, and the caller gets its default.
template <typename T, typename Convert>
T Fetch(const std::string& name, const T& defaultValue, Convert convert, std::string_view kind)
{
    const std::optional<PrefValue> stored = StoredValues::Read(name);
    const std::optional<T> value = stored ? convert(*stored) : std::nullopt;
    // A long or a double may be kept as text, and text that is no number reads as the default.
    constexpr bool readsText = std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>;
    if (value || !stored || (readsText && std::holds_alternative<std::string>(*stored)))
    {
        // Remembering a default does not mark it dirty, so a first read leaves the disk as it was.
        prefs.emplace(name, value.value_or(defaultValue));
        return value.value_or(defaultValue);
    }
    ReportWrongKind(kind, name, *stored);
    prefs.emplace(name, *stored);
    return defaultValue;
}

template <typename T>
std::optional<T> Exactly(const PrefValue& value)
{
    const T* held = std::get_if<T>(&value);
    return held ? std::optional(*held) : std::nullopt;
}

template <typename T>
std::optional<T> FromText(const PrefValue& value)
{
    const std::string* text = std::get_if<std::string>(&value);
    return text ? ParseNumber<T>(*text) : std::nullopt;
}

// Takes the exact kind alone: a cached int 1 asked for as a float gives the default and a warning,
// and the int stays.
template <typename T>
T Get(const std::string& name, const T& defaultValue, std::string_view kind)
{
    const auto cached = prefs.find(name);
    if (cached == prefs.end())
        return Fetch(name, defaultValue, Exactly<T>, kind);
    if (const T* value = std::get_if<T>(&cached->second))
        return *value;
    ReportWrongKind(kind, name, cached->second);
    return defaultValue;
}

// A long or a double may be cached as an int, or as the text that an import left. It then takes that one's place.
template <typename T>
T Widen(const std::string& name, PrefValue& cached, T defaultValue, std::string_view kind)
{
    // The text "42" becomes the number 42 and "abc" the default, in the cache itself, so the next
    // read finds the right kind. A cached float is left alone and reported.
    if (const int* narrow = std::get_if<int>(&cached))
        cached = static_cast<T>(*narrow);
    else if (std::holds_alternative<std::string>(cached))
        cached = FromText<T>(cached).value_or(defaultValue);
    if (const T* value = std::get_if<T>(&cached))
        return *value;
    ReportWrongKind(kind, name, cached);
    return defaultValue;
}

} // namespace

const PrefMap& Cached()
{
    return prefs;
}

void Put(const std::string& name, PrefValue value)
{
    // try_emplace gets a copy, so `value` is still intact for the comparison and the move below.
    // Another kind counts as a change: a long 1 over an int 1 is saved again.
    const auto [entry, isNew] = prefs.try_emplace(name, value);
    if (!isNew && entry->second == value)
        return;
    entry->second = std::move(value);
    dirty.insert(name);
}

int GetInt(std::string_view name, int defaultValue, bool ignorePes)
{
    return Get(Resolve(name, ignorePes), defaultValue, "int");
}

float GetFloat(std::string_view name, float defaultValue, bool ignorePes)
{
    return Get(Resolve(name, ignorePes), defaultValue, "float");
}

std::string GetString(std::string_view name, std::string_view defaultValue, bool ignorePes)
{
    return Get(Resolve(name, ignorePes), std::string(defaultValue), "string");
}

std::int64_t GetLong(std::string_view name, std::int64_t defaultValue, bool ignorePes)
{
    const std::string resolved = Resolve(name, ignorePes);
    const auto cached = prefs.find(resolved);
    if (cached == prefs.end())
        return Fetch(
            resolved, defaultValue,
            [](const PrefValue& stored) -> std::optional<std::int64_t> {
                // An int found on disk is the low half of a long, so it widens without its sign:
                // -1 becomes 4294967295.
                if (const int* lowHalf = std::get_if<int>(&stored))
                    return static_cast<std::uint32_t>(*lowHalf);
                return std::holds_alternative<std::string>(stored) ? FromText<std::int64_t>(stored)
                                                                   : Exactly<std::int64_t>(stored);
            },
            "long");
    const std::size_t kindBefore = cached->second.index();
    const std::int64_t value = Widen(resolved, cached->second, defaultValue, "long");
    // A converted value is marked dirty, so that the next Save writes it as a long.
    if (cached->second.index() != kindBefore)
        dirty.insert(resolved);
    return value;
}

double GetDouble(std::string_view name, double defaultValue, bool ignorePes)
{
    const std::string resolved = Resolve(name, ignorePes);
    const auto cached = prefs.find(resolved);
    if (cached != prefs.end())
        return Widen(resolved, cached->second, defaultValue, "double");
    return Fetch(
        resolved, defaultValue,
        [](const PrefValue& stored) {
            const int* whole = std::get_if<int>(&stored);
            return whole ? std::optional<double>(*whole) : FromText<double>(stored);
        },
        "double");
}

void SetInt(std::string_view name, int value, bool ignorePes)
{
    Put(Resolve(name, ignorePes), value);
}

void SetFloat(std::string_view name, float value, bool ignorePes)
{
    Put(Resolve(name, ignorePes), value);
}

void SetString(std::string_view name, std::string_view value, bool ignorePes)
{
    Put(Resolve(name, ignorePes), std::string(value));
}

void SetLong(std::string_view name, std::int64_t value, bool ignorePes)
{
    Put(Resolve(name, ignorePes), value);
}

void SetDouble(std::string_view name, double value, bool ignorePes)
{
    Put(Resolve(name, ignorePes), value);
}

bool HasKey(std::string_view name, bool ignorePes)
{
    const std::string resolved = Resolve(name, ignorePes);
    return prefs.contains(resolved) || StoredValues::Read(resolved).has_value();
}

// Both halves of a long always go, so the caller need not know the kind.
void DeleteKey(std::string_view name, bool /*isLong*/, bool ignorePes)
{
    const std::string resolved = Resolve(name, ignorePes);
    prefs.erase(resolved);
    // Save fetches each dirty name with `prefs.at`, which throws for a missing one, so a deleted
    // name must leave `dirty` too.
    dirty.erase(resolved);
    StoredValues::Delete(resolved);
    diskIsBehind = true;
}

void DeleteAll()
{
    prefs.clear();
    dirty.clear();
    StoredValues::DeleteAll();
    diskIsBehind = true;
}

void Save()
{
    // `dirty` can be empty after a deletion or a failed flush; the flag makes Save go on to the
    // flush all the same.
    if (dirty.empty() && !diskIsBehind)
        return;
    for (const std::string& name : std::exchange(dirty, {}))
        StoredValues::Write(name, prefs.at(name));
    diskIsBehind = !KeyValueStore::Instance().Save();
    queueSave = false;
    // The list is emptied before the calls, so a callback may add another for a later Save without
    // disturbing this loop.
    for (const auto& callback : std::exchange(SaveCallbacks, {}))
        callback();
}

// Several requests before the next CheckSaveQueue end in one write.
void QueueSave()
{
    queueSave = true;
}

void CheckSaveQueue()
{
    if (queueSave)
        Save();
}

std::string GetPesPrefix()
{
    // `ignorePes` has to be true here: Resolve calls this function for the prefix, and the two
    // would otherwise recurse without end.
    return ActiveEventId.empty() ? GetString("LastPesId", "", true) : ActiveEventId;
}

} // namespace heartwick::PlayerPrefs
