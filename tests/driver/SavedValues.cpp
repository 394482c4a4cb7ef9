/*
 * Edits and queries one value of a key-value file directly on disk. Write and Read each open the
 * store afresh and agree only on the key, which is the name in Base64, and on how a long is split
 * over two ints.
 */
#include "driver/SavedValues.h"

#include "core/Prelude.h"
#include "engine/storage/KeyValueStore.h"

namespace heartwick::SavedValues
{

namespace
{

constexpr const char* FileName = "prefs.db";
constexpr const char* HighHalf = "h";

template <class T>
T Parse(const std::string& text)
{
    if (const auto number = ParseNumber<T>(text))
        return *number;
    throw std::runtime_error(fmt::format("\"{}\" is no number of that kind", text));
}

} // namespace

void Write(const std::filesystem::path& dataFolder, const std::string& name, const std::string& kind,
           const std::string& value)
{
    std::filesystem::create_directories(dataFolder);
    KeyValueStore store;
    store.Open(dataFolder / FileName);
    const std::string key = ToBase64(name);
    // A high half left by an earlier long would make Read join it to a new int. Base64 text has a
    // length divisible by four, so the longer key can't be another name's.
    store.DeleteKey(key + HighHalf);
    if (kind == "int")
        store.SetInt(key, Parse<int>(value));
    else if (kind == "float")
        store.SetFloat(key, Parse<float>(value));
    else if (kind == "double" || kind == "string")
        store.SetString(key, value);
    else if (kind == "long")
    {
        // 5000000000 is kept as 705032704 here and 1 under the second key.
        store.SetInt(key, static_cast<int>(Parse<std::int64_t>(value)));
        store.SetInt(key + HighHalf, static_cast<int>(Parse<std::int64_t>(value) >> 32));
    }
    else
        throw std::runtime_error(fmt::format("\"{}\" is no kind of value", kind));
    // Reached only when the kind is known and the number parsed; otherwise the throw comes first.
    store.Save();
}

std::optional<std::string> Read(const std::filesystem::path& dataFolder, const std::string& name)
{
    KeyValueStore store;
    store.Open(dataFolder / FileName);
    const std::string key = ToBase64(name);
    const auto found = store.All().find(key);
    if (found == store.All().end())
        return std::nullopt;
    // The unsigned cast keeps a negative low half from filling the high half with ones.
    if (std::holds_alternative<int>(found->second) && store.HasKey(key + HighHalf))
        return std::to_string(std::int64_t{store.GetInt(key + HighHalf)} << 32 | std::uint32_t(store.GetInt(key)));
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

} // namespace heartwick::SavedValues
