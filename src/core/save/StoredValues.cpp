/*
 * Translates named, typed values to and from entries of the engine's key-value store, with names
 * passing through Base64. Write and Delete keep a key and its "h" companion in step, because
 * ReadKey tells a long from a plain int by whether that companion exists. ReadAll and DeleteAll
 * walk the whole store and leave the screen's preference keys out of their work.
 */
#include "core/save/StoredValues.h"

#include "core/Prelude.h"
#include "core/format/Numbers.h"
#include "engine/app/Screen.h"
#include "engine/storage/KeyValueStore.h"

namespace heartwick::StoredValues
{
namespace
{

constexpr char HighHalfSuffix = 'h';

bool IsDisplaySetting(const std::string& key)
{
    return std::ranges::count(Screen::PreferenceKeys(), key) > 0;
}

std::optional<PrefValue> ReadKey(const std::string& key)
{
    const auto& stored = KeyValueStore::Instance().All();
    const auto entry = stored.find(key);
    if (entry == stored.end())
        return std::nullopt;
    if (const int* low = std::get_if<int>(&entry->second); low && stored.contains(key + HighHalfSuffix))
    {
        const std::int64_t high = KeyValueStore::Instance().GetInt(key + HighHalfSuffix);
        // The cast to unsigned stops a negative low half from spreading its sign over the high
        // bits. 4294967295 is stored as low -1 and high 0; without the cast it would read back as
        // -1.
        return (high << 32) | static_cast<std::uint32_t>(*low);
    }
    return std::visit([](const auto& value) { return PrefValue(value); }, entry->second);
}

} // namespace

std::optional<PrefValue> Read(std::string_view name)
{
    return ReadKey(ToBase64(name));
}

void Write(std::string_view name, const PrefValue& value)
{
    KeyValueStore& store = KeyValueStore::Instance();
    const std::string key = ToBase64(name);
    if (const auto* wide = std::get_if<std::int64_t>(&value))
    {
        store.SetInt(key, static_cast<int>(*wide));
        store.SetInt(key + HighHalfSuffix, static_cast<int>(*wide >> 32));
        return;
    }
    // A high half left from an earlier long would be joined to a new int on the next read, so it
    // goes before the narrower value is written.
    if (store.HasKey(key + HighHalfSuffix))
        store.DeleteKey(key + HighHalfSuffix);
    if (const int* whole = std::get_if<int>(&value))
        store.SetInt(key, *whole);
    else if (const float* single = std::get_if<float>(&value))
        store.SetFloat(key, *single);
    else if (const double* precise = std::get_if<double>(&value))
        store.SetString(key, DoubleText(*precise));
    else
        store.SetString(key, std::get<std::string>(value));
}

void Delete(std::string_view name)
{
    const std::string key = ToBase64(name);
    KeyValueStore::Instance().DeleteKey(key);
    KeyValueStore::Instance().DeleteKey(key + HighHalfSuffix);
}

PrefMap ReadAll()
{
    PrefMap values;
    for (const auto& entry : KeyValueStore::Instance().All())
    {
        // A high half's key is one letter too long to be Base64, so it is passed over here.
        const std::optional<std::string> name = FromBase64(entry.first);
        // The key was just met in the store, so ReadKey has a value to dereference. Display
        // settings are matched by the raw key, not the decoded name.
        if (name && !IsDisplaySetting(entry.first))
            values.emplace(*name, *ReadKey(entry.first));
    }
    return values;
}

void DeleteAll()
{
    KeyValueStore& store = KeyValueStore::Instance();
    // This must be a copy, since the entries have to outlive the DeleteAll below.
    auto displaySettings = store.All();
    std::erase_if(displaySettings, [](const auto& entry) { return !IsDisplaySetting(entry.first); });
    store.DeleteAll();
    for (const auto& [key, value] : displaySettings)
        store.Set(key, value);
}

std::string DoubleText(double value)
{
    // Rounded to 15 digits, the very largest doubles would lie beyond the type and not read back.
    constexpr double Largest = 1.79769313486231e308;
    // Infinities and NaN bypass the clamp, which would turn an infinity into a finite number.
    return FormatGeneral(std::isfinite(value) ? std::clamp(value, -Largest, Largest) : value);
}

} // namespace heartwick::StoredValues
