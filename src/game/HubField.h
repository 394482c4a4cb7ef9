#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace heartwick
{

class Hub;

// How a value sits in the save store. A long takes two integer cells and a double a text cell, as the store keeps them.
enum class SavedType : std::uint8_t
{
    Int,
    Long,
    Float,
    Double,
    Text,
};

using SavedValue = std::variant<int, std::int64_t, float, double, std::string>;

// What a reset does to one of the hub's values. Every reset runs through the title, and the next hub loads what the
// save holds then; a hard reset empties the save first.
enum class OnReset : std::uint8_t
{
    // The value lives on in memory until the next load, and in the save.
    Keeps,
    // The value starts over in memory; the save holds the last one stored.
    Restarts,
    // The save loses it, and the value starts over in memory where the field says how.
    Deletes,
};

// One of the values that the hub itself keeps in the save store. `Hub::SavedFields` lists them all, in the order
// in which they are loaded, and storing, loading and both resets walk that list.
struct HubField
{
    std::string_view Key;
    SavedType Type;
    OnReset Prestige = OnReset::Keeps;
    // A hard reset deletes every key; this says whether the value in memory starts over too.
    OnReset HardReset = OnReset::Keeps;
    // What the hub writes, if anything just now. Empty for a value that only others write.
    std::function<std::optional<SavedValue>(const Hub&)> Store;
    // Takes the saved value, or the default below where there is none. Empty for a value that others read.
    std::function<void(Hub&, const SavedValue&)> Load;
    // What a missing value loads as; empty for the type's zero.
    std::function<SavedValue()> Default;
    // Starts the value over, for a reset that restarts it.
    std::function<void(Hub&)> Restart;
};

// Writes every field that the hub stores.
void StoreFields(const Hub& hub);
void LoadFields(Hub& hub);
// Deletes the keys that a prestige takes away.
void DeletePrestigeKeys();
// Starts over the values that every reset restarts, or with `hard` those that only a hard reset restarts.
void RestartFields(Hub& hub, bool hard);

} // namespace heartwick
