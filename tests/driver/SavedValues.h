#pragma once

#include <filesystem>
#include <optional>
#include <string>

// Reads and writes a data folder's save by the game's plain names. It shares no code with the game's own save store,
// so a playthrough tests the format too.
namespace heartwick::SavedValues
{

// The kind is int, long, float, double or string.
void Write(const std::filesystem::path& dataFolder, const std::string& name, const std::string& kind,
           const std::string& value);
// What is on disk now, as text.
std::optional<std::string> Read(const std::filesystem::path& dataFolder, const std::string& name);

} // namespace heartwick::SavedValues
